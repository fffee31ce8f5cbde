// Makes the application folder of the sample tariff:
//   mkdata <inputs folder (the repository's data/)> <application folder>
// Same inputs, same bytes: no clock, no random numbers.

#include "BinaryFiles.h"
#include "EarlierEdition.h"
#include "Geography.h"
#include "MapFiles.h"
#include "ServiceCentres.h"
#include "TariffDatabase.h"
#include "TariffPages.h"

#include <exception>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {

// The asset folders are copied as they stand; a missing one is skipped.
void copyAssets(const fs::path& dataDir, const fs::path& appDir) {
    for (const char* folder : {"help", "Drelin199", "web", "graphics", "BL", "zub"}) {
        const fs::path from = dataDir / folder;
        if (!fs::is_directory(from)) continue;
        // Creates the application folder too when it does not exist yet; fs::copy would make only
        // the last folder of the path.
        fs::create_directories(appDir / folder);
        fs::copy(from, appDir / folder,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

}  // namespace

// Returns 0 on success, 1 when a step throws and 2 on a wrong number of arguments. The first step
// to throw ends the run, and what was already deleted or written stays that way.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: mkdata <data folder> <application folder>\n";
        return 2;
    }
    const fs::path dataDir = argv[1];
    const fs::path appDir = argv[2];
    try {
        // Cleared first because copying only adds and overwrites: a file dropped from the inputs
        // would otherwise linger in the output. Anything else in the application folder is not
        // deleted here.
        for (const char* folder :
             {"data", "grids", "graphics", "help", "Drelin199", "web", "BL", "zub", "samples"})
            fs::remove_all(appDir / folder);

        // One model is handed through the four steps below and then to the writers, so it has to
        // be complete before the first of them runs.
        mkdata::Tariff tariff;
        mkdata::loadGeography(dataDir, tariff);
        mkdata::formRatingCodes(tariff);
        mkdata::formCanadianPoints(tariff);
        mkdata::placeServiceCentres(dataDir, tariff);

        // Has to come before writeTariffPages, which edits the copied pages in place and returns
        // quietly when their folder is absent.
        copyAssets(dataDir, appDir);
        mkdata::writeTariffPages(dataDir, appDir);
        mkdata::writeStateList(tariff, appDir);
        mkdata::writeEffectiveDate(dataDir, appDir);
        mkdata::writeStateMap(tariff, dataDir, appDir);
        mkdata::writeRateBaseMatrices(tariff, appDir / "data");
        mkdata::writeTransitDays(tariff, appDir / "data");
        mkdata::writeGridFiles(appDir / "grids");
        mkdata::writeTariffDatabase(tariff, dataDir, appDir);
        mkdata::writeEarlierEdition(dataDir, appDir);
        std::cout << "mkdata: " << tariff.usZips.size() << " ZIPs, " << tariff.codes.size()
                  << " rating codes, " << tariff.centres.size() << " service centres\n";
    } catch (const std::exception& error) {
        std::cerr << "mkdata: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
