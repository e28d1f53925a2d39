#pragma once

// The project state that every part of the program reads and writes.
struct ProjectModel {
};
