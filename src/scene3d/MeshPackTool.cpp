// Writes the 3D pack's generated meshes (<name>.obj) and pictures (<name>.bmp) into a folder, with
// generated.qrc listing them for the resource compiler.
#include <fstream>
#include <iostream>

#include "scene3d/MeshPack.h"

// Exits with 2 on a wrong argument count, 1 at the first failed write and 0 otherwise; the folder
// must already exist, since opening a stream creates no directories.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: qorvane_meshpack <output folder>\n";
        return 2;
    }
    const std::string dir = argv[1];
    auto write = [&](const std::string& file, const std::string& bytes) {
        // Binary mode keeps newline translation from altering the BMP bytes.
        std::ofstream out(dir + "/" + file, std::ios::binary);
        out << bytes;
        if (!out) {
            std::cerr << "cannot write " << dir << "/" << file << "\n";
            return false;
        }
        return true;
    };
    std::string qrc = "<RCC>\n  <qresource prefix=\"/\">\n";
    auto add = [&](const std::string& file, const std::string& bytes) {
        // The alias drops the folder from the resource path, so Armatura.bmp is found as
        // :/Armatura.bmp wherever it was written.
        qrc += "    <file alias=\"" + file + "\">" + dir + "/" + file + "</file>\n";
        return write(file, bytes);
    };
    for (const auto& [name, text] : scene3d::GenerateMeshes())
        if (!add(name + ".obj", text)) return 1;
    for (const auto& [name, bytes] : scene3d::GeneratePictures())
        if (!add(name + ".bmp", bytes)) return 1;
    qrc += "  </qresource>\n</RCC>\n";
    // Written last, so an earlier failure leaves no new list.
    return write("generated.qrc", qrc) ? 0 : 1;
}
