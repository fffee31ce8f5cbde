#pragma once
// A scratch folder for one test, removed with everything in it at the end.

#include <filesystem>
#include <string>

namespace tw::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes a file under the folder (parents made) and returns its path.
    std::filesystem::path write(const std::string& relative, const std::string& content) const;

private:
    std::filesystem::path m_path;
};

}  // namespace tw::test
