// Fuzz target: the settings file reader. Whatever the file holds, reading it gives every setting or
// its default, and writing it back is stable: a second read and write changes nothing.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/sys/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    sys::IniFile ini = sys::IniFile::parse(file);
    for (const char* section : {"Language", "Skin", "Standard", "SavePfad"})
        for (const std::string& key : ini.keys(section)) {
            ini.readInteger(section, key, 0);
            ini.readString(section, key, "");
        }
    const std::string once = ini.text();
    if (sys::IniFile::parse(once).text() != once) std::abort();

    ini.eraseSection("Skin");
    ini.writeInteger("Language", "Language", 1);
    ini.writeString("Skin", "Skin", "Qorvane_Standard");
    const std::string written = ini.text();
    const sys::IniFile again = sys::IniFile::parse(written);
    if (again.text() != written || again.readInteger("Language", "Language", -1) != 1 ||
        again.readString("Skin", "Skin", "") != "Qorvane_Standard")
        std::abort();
    return 0;
}
