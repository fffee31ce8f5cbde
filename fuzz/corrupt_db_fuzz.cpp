// The user's database with bytes changed: the input is a list of patches,
// each a 3-byte offset and the byte to put there. The patched file is
// started as the program starts it, then the point boxes, the transit days,
// the accessorial list and a whole rating run on it. Every fault is a
// DbError (or the rating's refusal), and every walk ends.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "FuzzTariff.h"
#include "ThirdPartyRating.h"
#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/Points.h"
#include "engine/Startup.h"
#include "engine/TariffDatabase.h"
#include "platform/db/DbError.h"

namespace fs = std::filesystem;

namespace {

struct Scratch {
    fs::path user;
    fs::path database;
    std::string pristine;
};

Scratch& scratch() {
    static Scratch s = [] {
        Scratch made;
        made.user = tw::fuzz::ScratchFolder("corrupt");
        made.database = made.user / "z2008.db";
        std::ifstream in(tw::fuzz::SampleAppDir() + "/data/z2008.db", std::ios::binary);
        made.pristine.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (made.pristine.empty()) tw::fuzz::Finding("no sample database");
        tw::fuzz::WriteFile(made.database, made.pristine);
        return made;
    }();
    return s;
}

void putBytes(const fs::path& file, const std::vector<std::pair<std::uint32_t, char>>& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY);
    if (fd < 0) tw::fuzz::Finding("cannot open the scratch database");
    for (const auto& [offset, byte] : bytes) {
        if (::pwrite(fd, &byte, 1, offset) != 1) tw::fuzz::Finding("cannot patch");
    }
    ::close(fd);
}

void useTheTariff(tw::AppState& state) {
    tw::RunStartupChain(state);
    tw::LookupZip(state, "60601", 0);
    tw::LookupZip(state, "M5V2T6", 1);
    tw::IsOffshoreZip(state, "99501");
    tw::GetServiceDays(state, "60601", "10001");
    tw::TableCursor& list = *state.db().rsAccessorialList;
    for (list.moveFirst(); !list.eof(); list.moveNext()) list.text("Name");
    tw::ShipmentInput shipment;
    shipment.origin = "60601";
    shipment.dest = "M5V2T6";
    shipment.classes = {"85", "70", "", "", ""};
    shipment.weights = {"700", "450", "", "", ""};
    try {
        tw::RateThirdParty(state, shipment);
    } catch (const tw::RatingRefused&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Scratch& s = scratch();
    tw::fuzz::Input input(data, size);
    std::vector<std::pair<std::uint32_t, char>> patches, originals;
    for (int i = 0; i < 8 && input.left() >= 4; ++i) {
        const std::uint32_t offset = input.number(3) % s.pristine.size();
        patches.emplace_back(offset, static_cast<char>(input.byte()));
        originals.emplace_back(offset, s.pristine[offset]);
    }
    putBytes(s.database, patches);
    {
        tw::AppState state(
            tw::AppPaths{tw::fuzz::SampleAppDir(), s.user.string(), s.user.string()});
        try {
            useTheTariff(state);
        } catch (const tw::DbError&) {
            // The start-up error, or "Error" where the damage is met.
        }
    }
    // Nothing above writes, but SQLite may leave a journal of a failed read.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        std::error_code ignored;
        fs::remove(s.database.string() + suffix, ignored);
    }
    putBytes(s.database, originals);
    return 0;
}
