#pragma once

#include <cstdint>
#include <string>

// The values beside the document that the project storage reads and writes: where the project
// lives on disk, the caption's start and the flag of a load in progress. The program holds them
// (its settings and the state of its run) and hands the storage this view of them.
struct ProjectFiles {
    // The open project file; empty or defaultProjectName while the project has none of its own.
    std::string& projectFilePath;
    // The folder of project files (a program setting): Open and Save as start there, and the
    // working copy lives there.
    std::string& projectFolder;
    // The name of a project without a file of its own ("Project").
    const std::string& defaultProjectName;
    // The main window's caption before the file name.
    const std::string& windowTitle;
    // 1 while a project or position is read from the project file: the bracket variant switch then
    // stores nothing of the position being replaced.
    uint8_t& isLoadingProject;
};

// Whether a project has a file of its own (else its live database is the working copy).
inline bool hasOwnProjectFile(const ProjectFiles& files) {
    return !files.projectFilePath.empty() && files.projectFilePath != files.defaultProjectName;
}
