// Writes contact sheets of the generated art as PNG files into a folder, to
// look at the art without starting the game:
//   build/tools/contact_sheet /tmp/sheets
#include "ContactSheets.h"
#include "PngFile.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "contact_sheet: cannot create %s: %s\n", folder.c_str(),
                     error.message().c_str());
        return 1;
    }
    int failed = 0;
    Tools::ContactSheets::Draw([&](const std::string& file, const Game::Assets::Bitmap& sheet) {
        const std::filesystem::path path = folder / file;
        if (Tools::PngFile::Write(path.string(), sheet.Width(), sheet.Height(), sheet.ToRgba8())) {
            std::printf("%s\n", path.c_str());
        } else {
            std::fprintf(stderr, "contact_sheet: cannot write %s\n", path.c_str());
            ++failed;
        }
    });
    return failed == 0 ? 0 : 1;
}
