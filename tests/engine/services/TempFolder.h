/*
 * Gives tests a private folder on disk and a clock that stands still until it is moved. The folder
 * exists from construction to destruction, so objects that use it should be declared after it.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <algorithm>
#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "engine/services/ServiceClock.h"

class TempFolder {
public:
    TempFolder() {
        std::random_device random;
        path = std::filesystem::temp_directory_path() /
               ("tessaron-services-" + std::to_string(random()) + "-" + std::to_string(random()));
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // The overload with an error code does not throw when removal fails; an exception leaving
        // a destructor would end the whole test run.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would share the path, and the first of the two to be destroyed would delete the
    // other's files.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // Every file below the folder, relative, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
            if (entry.is_regular_file())
                files.push_back(std::filesystem::relative(entry.path(), path).string());
        std::sort(files.begin(), files.end());
        return files;
    }

    std::filesystem::path path;
};

// A wall clock the test moves by hand.
struct ManualClock {
    std::chrono::system_clock::time_point now =
        std::chrono::system_clock::time_point(std::chrono::hours(480000));
    // The function reads the clock through this, so later changes to now are seen, but the clock
    // must outlive every copy of it.
    eng::ServiceClock Source() {
        return [this] { return now; };
    }
};
