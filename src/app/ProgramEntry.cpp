/*
 * Carries a program start from the heap set-up to a usable data folder, before the application's
 * own texts are loaded. The lock check and the folder check both report through the host or an
 * exception, and both take their language from startUpLanguage, which reads the settings file
 * first and the locale environment second. The language number directly indexes the message
 * arrays, so the order German, English, Chinese, French is shared by the arrays, the locale codes
 * and the settings value.
 */
#include "app/ProgramEntry.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include "app/SettingsFile.h"
#include "platform/sys/Folders.h"
#include "platform/sys/IniFile.h"
#include "platform/ui/Host.h"

namespace {

// Per problem, the message in German, English, Chinese and French; "%1" stands for the folder.
using Texts = std::array<const char*, 4>;

// Also the fallback of prepareDataFolder: a problem that is neither NotAFolder nor NotWritable is
// reported with this text. As in the other two arrays, each translation must keep its "%1", which
// withFolder relies on.
const Texts cannotCreateTexts = {
    "Der Datenordner „%1“ kann nicht angelegt werden. Legen Sie ihn an oder setzen Sie die "
    "Umgebungsvariable QORVANE_HOME auf einen Ordner, in den Sie schreiben dürfen, und starten Sie "
    "Qorvane erneut.",
    "The data folder \"%1\" cannot be created. Create it yourself, or set the environment variable "
    "QORVANE_HOME to a folder you can write to, and start Qorvane again.",
    "无法创建数据文件夹“%1”。请手动创建该文件夹，或将环境变量 QORVANE_HOME 设为您有写入权限的文件夹，"
    "然后重新启动 Qorvane。",
    "Le dossier de données « %1 » ne peut pas être créé. Créez-le vous-même ou donnez à la variable "
    "d'environnement QORVANE_HOME un dossier où vous pouvez écrire, puis relancez Qorvane.",
};

const Texts notAFolderTexts = {
    "„%1“ ist eine Datei, Qorvane braucht dort einen Ordner für seine Daten. Benennen Sie die Datei "
    "um oder verschieben Sie sie, oder setzen Sie die Umgebungsvariable QORVANE_HOME auf einen "
    "anderen Ordner, und starten Sie Qorvane erneut.",
    "\"%1\" is a file, but Qorvane needs a folder there for its data. Rename or move the file, or "
    "set the environment variable QORVANE_HOME to another folder, and start Qorvane again.",
    "“%1”是一个文件，但 Qorvane 需要在此位置使用文件夹存放数据。请重命名或移走该文件，或将环境变量 "
    "QORVANE_HOME 设为其他文件夹，然后重新启动 Qorvane。",
    "« %1 » est un fichier, mais Qorvane a besoin d'un dossier à cet endroit pour ses données. "
    "Renommez ou déplacez le fichier, ou donnez à la variable d'environnement QORVANE_HOME un autre "
    "dossier, puis relancez Qorvane.",
};

const Texts notWritableTexts = {
    "In den Datenordner „%1“ kann Qorvane nicht schreiben. Geben Sie sich Schreibrechte für den "
    "Ordner oder setzen Sie die Umgebungsvariable QORVANE_HOME auf einen Ordner, in den Sie "
    "schreiben dürfen, und starten Sie Qorvane erneut.",
    "Qorvane cannot write to the data folder \"%1\". Give yourself write access to it, or set the "
    "environment variable QORVANE_HOME to a folder you can write to, and start Qorvane again.",
    "Qorvane 无法写入数据文件夹“%1”。请为该文件夹授予写入权限，或将环境变量 QORVANE_HOME "
    "设为您有写入权限的文件夹，然后重新启动 Qorvane。",
    "Qorvane ne peut pas écrire dans le dossier de données « %1 ». Donnez-vous le droit d'écriture "
    "sur ce dossier ou donnez à la variable d'environnement QORVANE_HOME un dossier où vous pouvez "
    "écrire, puis relancez Qorvane.",
};

// Puts the folder in place of the first "%1". A text without one makes find return npos, and
// replace then throws std::out_of_range.
std::string withFolder(std::string text, std::string folder) {
    // A closing "/" is dropped for display, so "/home/a/" shows as "/home/a"; the size test keeps
    // the root "/" from becoming empty.
    if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return text.replace(text.find("%1"), 2, folder);
}

// The language a locale name such as "fr_FR.UTF-8" stands for, or -1.
int localeLanguage(const std::string& locale) {
    const std::string code = locale.substr(0, 2);
    const std::array<const char*, 4> codes = {"de", "en", "zh", "fr"};
    // The two letters must be the whole name or end at "_" or ".": "fr_FR.UTF-8" gives 3 and "de"
    // gives 0, while "C", "deu" and "de@euro" match nothing.
    for (int i = 0; i < 4; ++i)
        if (code == codes[static_cast<size_t>(i)] &&
            (locale.size() == 2 || locale[2] == '_' || locale[2] == '.'))
            return i;
    return -1;
}

} // namespace

void prepareProgramHeap() {
#if defined(__linux__) && defined(__GLIBC__)
    constexpr std::size_t kReserve = std::size_t(64) << 20;
    constexpr std::uintptr_t kHugePage = std::uintptr_t(2) << 20;
    // Large blocks come from the heap too (the largest threshold the allocator takes), and freed
    // heap memory is kept for the next block rather than given back and faulted in again.
    mallopt(M_MMAP_THRESHOLD, static_cast<int>(kReserve / 2));
    // Twice the reserve, 128 MiB, so that freeing the probe block below does not hand the freshly
    // grown heap back to the system.
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kReserve));
    // The heap grows once by the whole reserve (address space only: no page is touched) ...
    const auto before = reinterpret_cast<std::uintptr_t>(sbrk(0));
    // The padding is added to the next heap extension: a 2 MiB request then moves the heap's end
    // by about 66 MiB.
    mallopt(M_TOP_PAD, static_cast<int>(kReserve));
    void* volatile grow = std::malloc(kHugePage); // volatile: the pair must not be optimised away
    // When the request did not move the heap's end, both readings are equal, the rounded range is
    // empty and madvise is skipped.
    const auto after = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(grow);
    // Without this, each later extension would ask for another 64 MiB on top of its need.
    mallopt(M_TOP_PAD, 0);
    // ... and the whole 2 MB pages of it are offered to the kernel's transparent huge pages.
    const std::uintptr_t first = (before + kHugePage - 1) & ~(kHugePage - 1);
    // The start is rounded up and the end down, so only whole pages inside the heap are named:
    // from 5 MiB to 71 MiB the range is 6 to 70 MiB, 32 pages.
    const std::uintptr_t last = after & ~(kHugePage - 1);
    // Only a hint, so its result is ignored: the heap works the same if the kernel declines.
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

std::optional<sys::InstanceLock> claimSingleInstance(ui::Host& host, const std::string& programFolder) {
    std::optional<sys::InstanceLock> lock;
    try {
        // An empty result means that another copy holds the lock; trouble with the lock file
        // itself arrives as an exception and leaves here as a runtime_error with its text in the
        // start-up language, not yet shown to the user.
        lock = sys::InstanceLock::tryAcquire(programFolder, singleInstanceName);
    } catch (const sys::LockFileError& e) {
        throw std::runtime_error(e.message(startUpLanguage(programFolder)));
    }
    if (!lock)
        host.messageBox("Neu starten kann die Anwendung nicht", "Qorvane", ui::MessageIcon::Warning,
                        ui::mbOk);
    return lock;
}

int startUpLanguage(const std::string& programFolder) {
    const int fromSettings =
        sys::IniFile::load(settingsFilePath(programFolder)).readInteger("Language", "Language", -1);
    // The default -1 and numbers outside 0 to 3 fall through to the environment, which keeps the
    // result a valid array index.
    if (fromSettings >= 0 && fromSettings <= 3) return fromSettings;
    // The first of these that is set decides, as for the locale's messages.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // An empty variable counts as unset, but a set one ends the search even when its language
        // is not supported: LC_ALL "es_ES" with LANG "fr_FR" gives -1, raised to 0, German.
        if (v && *v) return std::max(localeLanguage(v), 0);
    }
    return 0;
}

int prepareDataFolder(ui::Host& host, const std::string& programFolder) {
    const auto unusable = sys::ensureProgramFolders(programFolder);
    if (!unusable) return 0;
    const Texts& texts = unusable->problem == sys::FolderProblem::NotAFolder    ? notAFolderTexts
                         : unusable->problem == sys::FolderProblem::NotWritable ? notWritableTexts
                                                                                : cannotCreateTexts;
    // Asked for only after a failure, so a normal start does not read the settings file here.
    const int language = startUpLanguage(programFolder);
    host.messageBox(withFolder(texts[static_cast<size_t>(language)], unusable->folder), "Qorvane",
                    ui::MessageIcon::Error, ui::mbOk);
    return kExitUnusableDataFolder;
}
