// The invariants a player record keeps through every rule, checked in one
// place: tests, the soak, the fuzz targets and the balance run call it after
// each step, and a load logs what it finds. Each break is named in words.
#pragma once

#include <string>
#include <vector>

#include "core/data/PlayerRecord.h"

namespace lingka {

// Every break of the record's invariants; empty when the record is sound:
// - no negative count, currency, energy, experience or ring count;
// - unique ids unique in their list, never also waiting in their released-id
//   pool, and below the next fresh id;
// - the board exactly boardSlotCount = 6 x boardColumns slots long;
// - every card entry of a stored card backed by its record (an inert card,
//   one the loaded tables no longer hold, needs none), and every record
//   on the board with something in it shown by exactly one entry (none only
//   while the board is full and it waits for a slot);
// - the ring's count equal to the material records in the ring, at most 24;
// - at most one worn piece per equipment slot, none of them on the board;
// - every daily counter within its daily limit;
// - a save and a load give the same record back (unless skipped: the round
//   trip costs most of the check, and a caller that checks every small step
//   can make it where a save is written).
enum class SaveRoundTrip { check, skip };
std::vector<std::string> checkRecordInvariants(const PlayerRecord& record, SaveRoundTrip roundTrip = SaveRoundTrip::check);

}  // namespace lingka
