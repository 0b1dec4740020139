/*
 * Turns the text of the rewards table into checked numbers, or into a single refusal. The checks
 * run from the outside in: document shape, then the days, then the wheel sectors, and the first
 * one that fails ends the reading. The reader keeps the message and the result is built in a
 * local, so a caller gets a whole table or none of it.
 */
#include "game/progress/RewardData.h"

#include "engine/io/DataReader.h"
#include "game/progress/Daily.h"
#include "game/progress/Roulette.h"

// Each hex digit shifts the earlier ones up by one place: "#0000ff" reaches 15, then 15 * 16 + 15
// = 255. Seven characters leave six digits, so the result stays below 2^24.
std::optional<std::uint32_t> RewardData::ParseColor(std::string_view text) {
    if (text.size() != 7 || text[0] != '#') return std::nullopt;
    std::uint32_t rgb = 0;
    for (char c : text.substr(1)) {
        int digit = c >= '0' && c <= '9'   ? c - '0'
                    : c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                           : -1;
        if (digit < 0) return std::nullopt;
        rgb = rgb * 16 + static_cast<std::uint32_t>(digit);
    }
    return rgb;
}

std::optional<RewardData> RewardData::Read(std::string_view text, std::string& error) {
    eng::DataReader r(File);
    eng::Json doc;
    RewardData out;
    // Copies the message the reader holds, so `r.Fail(...), fail()` relies on the comma running
    // left to right.
    auto fail = [&]() -> std::optional<RewardData> {
        error = r.Error();
        return std::nullopt;
    };
    if (!r.Parse(text, doc) || !r.IsObject(doc, "") || !r.OnlyKeys(doc, "", {"daily", "roulette"}))
        return fail();
    const eng::Json* daily = eng::DataReader::Find(doc, "daily");
    if (!daily) return r.Fail("daily", "missing"), fail();
    if (!r.IsArray(*daily, "daily")) return fail();
    if (daily->size() != Daily::Days)
        return r.Fail("daily", "needs " + std::to_string(Daily::Days) + " days"), fail();
    for (std::size_t i = 0; i < daily->size(); ++i) {
        const eng::Json& day = (*daily)[i];
        const std::string entry = eng::DataReader::Index("daily", i);
        // The type is tested before the value is taken, and the range before it is narrowed to
        // int.
        if (!day.is_number_integer() || day.get<long long>() < 1 || day.get<long long>() > 100000)
            return r.Fail(entry, "expected a whole number of crystals from 1"), fail();
        out.daily.push_back(day.get<int>());
    }
    const eng::Json* sectors = eng::DataReader::Find(doc, "roulette");
    if (!sectors) return r.Fail("roulette", "missing"), fail();
    if (!r.IsArray(*sectors, "roulette")) return fail();
    if (sectors->size() != Roulette::Sectors)
        return r.Fail("roulette", "needs " + std::to_string(Roulette::Sectors) + " sectors"), fail();
    for (std::size_t i = 0; i < sectors->size(); ++i) {
        const eng::Json& s = (*sectors)[i];
        const std::string entry = eng::DataReader::Index("roulette", i);
        std::string color;
        Sector sector;
        if (!r.IsObject(s, entry) || !r.OnlyKeys(s, entry, {"color", "value"}) ||
            !r.String(s, "color", entry, color, eng::DataReader::Required) ||
            !r.Integer(s, "value", entry, sector.value, eng::DataReader::Required))
            return fail();
        const std::optional<std::uint32_t> rgb = ParseColor(color);
        if (!rgb)
            return r.Fail(eng::DataReader::Field(entry, "color"),
                          "expected \"#RRGGBB\", got " + eng::DataReader::Quote(color)),
                   fail();
        if (sector.value < 1)
            return r.Fail(eng::DataReader::Field(entry, "value"), "must be at least 1"), fail();
        // The wheel finds its prize by colour, so two equal sectors would both pay out. Numbers
        // are compared, which makes "#ff0000" and "#FF0000" the same.
        for (const Sector& other : out.roulette)
            if (other.color == *rgb)
                return r.Fail(eng::DataReader::Field(entry, "color"), "another sector has this colour"),
                       fail();
        sector.color = *rgb;
        out.roulette.push_back(sector);
    }
    return out;
}
