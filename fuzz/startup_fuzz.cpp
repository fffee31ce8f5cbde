// The files start-up and the lane look-ups read, made from the input: the
// state list, the rates-effective date, a rate grid, the transit-day
// matrix, a rate-base matrix and the user's database. Each may also be a
// folder or missing. Every fault is a DbError naming what is wrong.

#include <filesystem>

#include "FuzzTariff.h"
#include "engine/AppState.h"
#include "engine/Lanes.h"
#include "engine/Settings.h"
#include "engine/Startup.h"
#include "engine/StartupLists.h"
#include "engine/TariffDatabase.h"
#include "platform/db/DbError.h"

namespace fs = std::filesystem;

namespace {

struct Folders {
    fs::path app;   // the sample's files linked, the fuzzed ones written
    fs::path user;  // the user's data folder of the state below
    fs::path other;
    std::unique_ptr<tw::AppState> state;
};

// The sample's application folder rebuilt of links, so that any of its
// files can be replaced without touching the sample.
Folders& folders() {
    static Folders f = [] {
        Folders made;
        made.app = tw::fuzz::ScratchFolder("app");
        made.user = tw::fuzz::ScratchFolder("user");
        made.other = tw::fuzz::ScratchFolder("other");
        const fs::path sample = tw::fuzz::SampleAppDir();
        for (const char* folder : {"data", "grids"}) {
            fs::create_directories(made.app / folder);
            for (const auto& entry : fs::directory_iterator(sample / folder))
                fs::create_symlink(entry.path(), made.app / folder / entry.path().filename());
        }
        made.state = std::make_unique<tw::AppState>(
            tw::AppPaths{made.app.string(), made.user.string(), made.other.string()});
        tw::RunStartupChain(*made.state);
        return made;
    }();
    return f;
}

// Puts the payload at the path as a file, a folder or nothing.
void place(const fs::path& path, int form, const std::string& payload) {
    fs::remove_all(path);
    if (form == 1) {
        fs::create_directories(path);
    } else if (form != 2) {
        tw::fuzz::WriteFile(path, payload);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Folders& f = folders();
    tw::AppState& state = *f.state;
    tw::fuzz::Input input(data, size);
    const std::uint8_t choice = input.byte();
    const int form = (choice >> 3) & 3;
    const std::uint32_t number = input.number(3);
    const std::string payload = input.rest();
    try {
        switch ((choice & 7) % 6) {
            case 0:
                place(f.app / "data/states.dat", form, payload);
                tw::LoadStates(state);
                break;
            case 1:
                place(f.app / "data/effdate.dat", form, payload);
                tw::LoadSettings(state);
                break;
            case 2:
                place(f.app / "grids/grid050.dat", form, payload);
                state.db().binaryFiles.clear();
                tw::LoadRateGrid(state, 50000 + static_cast<std::int32_t>(number % 1000));
                tw::LoadRateGrid(state, static_cast<std::int32_t>(number % 1000000));
                break;
            case 3:
                place(f.app / "data/svc.dat", form, payload);
                state.db().binaryFiles.clear();
                tw::GetServiceDays(state, "60601", "M5V2T6");
                break;
            case 4: {
                // A matrix of the right size, the payload at its start.
                std::string matrix = payload;
                if (form == 3) matrix.resize(static_cast<std::size_t>(tw::kMatrixSize), '\0');
                place(f.app / "data/pqgrd.dat", form, matrix);
                try {
                    state.db().pqgrd.open((f.app / "data/pqgrd.dat").string(), tw::kMatrixSize);
                    tw::ReadRateBase(state,
                                     static_cast<std::int32_t>(number % (tw::kMatrixSize + 2)));
                } catch (...) {
                    state.db().pqgrd.open(tw::fuzz::SampleAppDir() + "/data/pqgrd.dat",
                                          tw::kMatrixSize);
                    throw;
                }
                state.db().pqgrd.open(tw::fuzz::SampleAppDir() + "/data/pqgrd.dat",
                                      tw::kMatrixSize);
                break;
            }
            default: {
                // The user's database: no database, cut short, a folder, or
                // a data folder that is a file.
                const fs::path user = f.other / "user";
                fs::remove_all(user);
                fs::create_directories(user);
                if (form == 2) tw::fuzz::WriteFile(user / "blocked", payload);
                place(user / "z2008.db", form, payload);
                tw::AppState other(tw::AppPaths{f.app.string(),
                                                (form == 2 ? user / "blocked" : user).string(),
                                                f.other.string()});
                tw::OpenTariffDatabase(other);
                tw::GetConfigValue(other, "FLOOR_pmdinter", "0");
                tw::CloseTariffDatabase(other);
                break;
            }
        }
    } catch (const tw::DbError&) {
        // The start-up error or the "Error" message, naming the file.
    }
    return 0;
}
