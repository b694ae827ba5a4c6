/*
 * Helpers for the form compiler tests. hexBytes turns spaced hex text into raw bytes, so expected
 * streams can be written inline. compileText runs compileFormText on source text, with vocabulary
 * checks off by default, and returns the stream as a std::string that can be compared directly.
 * TempDir gives a test a private folder for files the compiler reads.
 */
#pragma once

#include "form_compiler/form_compiler.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

namespace tcm::tools::test {

// "0A ff 01" -> the three bytes; spaces are ignored.
inline std::string hexBytes(std::string_view hex)
{
    // Digits map by subtraction; letters are forced to lower case with | 0x20, so 'F' and 'f' both
    // give 15. No other characters are checked.
    const auto digit = [](char c) { return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; };
    std::string out;
    for (std::size_t i = 0; i < hex.size(); ++i) {
        if (hex[i] == ' ')
            continue;
        // Two digits make one byte, high digit first: "ff" gives 15 * 16 + 15 = 255. The ++i below
        // steps past the second digit, so digits are read in pairs between spaces.
        out.push_back(static_cast<char>(digit(hex[i]) * 16 + digit(hex[i + 1])));
        ++i;
    }
    return out;
}

inline std::string asString(const std::vector<std::uint8_t>& bytes)
{
    return {bytes.begin(), bytes.end()};
}

inline ValidationOptions noVocabulary()
{
    ValidationOptions o;
    o.useVocabulary = false;
    return o;
}

// Compiles form text whose includes (if any) resolve from `baseDir`.
inline std::string compileText(std::string_view source, const ValidationOptions& options = noVocabulary(),
                               const std::filesystem::path& baseDir = ".")
{
    return asString(compileFormText(source, "test.form", baseDir, options).stream);
}

// A fresh folder under the system temp folder, removed again afterwards.
class TempDir {
public:
    TempDir()
    {
        // The process id plus this counter keeps folders apart, both for several TempDirs in one
        // run and for test processes running at the same time.
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path()
              / ("tcm-form-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(path_);
    }
    // remove_all deletes the whole tree, including every file that write() created.
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    std::filesystem::path write(const std::string& relative, std::string_view bytes) const
    {
        const std::filesystem::path file = path_ / relative;
        std::filesystem::create_directories(file.parent_path());
        // Binary mode writes the bytes unchanged. The temporary stream is flushed and closed at
        // the end of the statement, before the path is returned.
        std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace tcm::tools::test
