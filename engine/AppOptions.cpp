#include "engine/AppOptions.h"

#include <algorithm>
#include <charconv>

namespace lingka::engine {

namespace {
template <class T>
bool parseInt(const std::string& s, T& out) {
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc{} && end == s.data() + s.size();
}

bool takesValue(const std::string& a) {
    return a == "--data-dir" || a == "--assets" || a == "--content" || a == "--font" || a == "--out" ||
           a == "--script" || a == "--clock" || a == "--seed" || a == "--bench-frames";
}
}  // namespace

std::optional<std::string> parseAppOptions(const std::vector<std::string>& args, AppOptions& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        if (a == "--realtime") {
            o.realtime = true;
            continue;
        }
        if (a == "--bench-start") {
            o.benchStart = true;
            continue;
        }
        if (!takesValue(a)) continue;
        if (i + 1 >= args.size() || args[i + 1].empty()) return a + " needs a value";
        const std::string& v = args[++i];
        if (a == "--data-dir") o.dataDir = v;
        else if (a == "--assets") o.assetDir = v;
        else if (a == "--content") o.contentDir = v;
        else if (a == "--font") o.fontFile = v;
        else if (a == "--out") o.outDir = v;
        else if (a == "--script") o.script = v;
        else if (a == "--clock") {
            std::int64_t t;
            if (!parseInt(v, t) || t < 0) return "--clock needs Unix seconds, not '" + v + "'";
            o.clockStart = t;
        } else if (a == "--seed") {
            std::uint64_t s;
            if (!parseInt(v, s)) return "--seed needs a whole number, not '" + v + "'";
            o.seed = s;
        } else if (a == "--bench-frames") {
            int n;
            if (!parseInt(v, n) || n <= 0) return "--bench-frames needs a positive frame count, not '" + v + "'";
            o.benchFrames = n;
        }
    }
    return std::nullopt;
}

std::vector<std::string> withExtraArgs(std::vector<std::string> args, const std::vector<std::string>& extra) {
    for (std::size_t i = 0; i < extra.size(); ++i) {
        const std::string& a = extra[i];
        const bool given = std::find(args.begin(), args.end(), a) != args.end();
        const bool hasValue = takesValue(a) && i + 1 < extra.size();
        if (!given) {
            args.push_back(a);
            if (hasValue) args.push_back(extra[i + 1]);
        }
        if (hasValue) ++i;
    }
    return args;
}

}  // namespace lingka::engine
