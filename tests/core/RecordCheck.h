// The record's invariants as a test expectation: the run-state and shell
// fixtures check the record after every test, and a test may check it after
// any step of its own. A failure names every break.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/data/RecordInvariants.h"

namespace lingka::test {

inline ::testing::AssertionResult recordSound(const PlayerRecord& record) {
    const auto breaks = checkRecordInvariants(record);
    if (breaks.empty()) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure();
    failure << breaks.size() << " 处记录异常:";
    for (const auto& b : breaks) failure << "\n  " << b;
    return failure;
}

// A fixture's check after the test, unless the test broke the record on
// purpose and said why (tampered saves, the repairs, the check's own faults).
class RecordCheckAfterTest {
public:
    void allowBrokenRecord(std::string why) { brokenOnPurpose_ = std::move(why); }

protected:
    void expectRecordSoundAfterTest(const PlayerRecord& record) const {
        if (!brokenOnPurpose_.empty()) return;
        EXPECT_TRUE(recordSound(record)) << "(the record after the test)";
    }

private:
    std::string brokenOnPurpose_;
};

}  // namespace lingka::test

#define EXPECT_RECORD_SOUND(record) EXPECT_TRUE(::lingka::test::recordSound(record))
