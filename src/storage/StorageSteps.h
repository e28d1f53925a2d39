#pragma once

#include <string>
#include <vector>

#include "platform/db/Database.h"

// What the project storage asks of the main window and the input panels. The composition root
// implements it on the real windows; the storage calls it at the steps its operations name.
class ProjectStorageSteps {
public:
    virtual ~ProjectStorageSteps() = default;

    // The main window's caption.
    virtual void setCaption(const std::string& caption) = 0;
    // The settings file.
    virtual void WriteSettingsFile() = 0;
    // The handler of a bracket variant (0 to 3) for the current position; it ends with a store.
    virtual void runBracketVariantStep(int variant) = 0;
    // New project: the model's defaults and the reset of the input panels for a new project
    // (project data cleared, date of today, one position), then the handler of variant 0.
    virtual void resetForNewProject() = 0;
    // A position was added: the input panels take a new position's inputs, the model its
    // defaults (the project data stays as it is), then the handler of variant 0.
    virtual void resetForAddedPosition() = 0;
    // A position was removed: the input panels take a new position's inputs and the tree is
    // rebuilt (the last position becomes current); the main window repaints.
    virtual void resetInputFormsForPosition() = 0;
    // The cover panels over the image and the accordion while a project loads.
    virtual void showCoverPanels(bool on) = 0;
    // Expands the project panel (CategoryPanel1).
    virtual void expandProjectPanel() = 0;
    // After a position was loaded: load type, load placement, sliding range, channel views.
    virtual void refreshAfterPositionLoad() = 0;
    // After a position's tables were loaded and its inputs derived: every window shows the document.
    virtual void showDocumentInEveryWindow() = 0;
    // Key preview of the main window (off while a position is switched).
    virtual void setKeyPreview(bool on) = 0;
};

// The values of one panel table for the current position, and the load back into the panel.
// Until a panel's table binding exists, its table carries the position's key only.
class TableBinding {
public:
    virtual ~TableBinding() = default;
    // Column values (without the key) of each row of the current position, in row order.
    virtual std::vector<db::Params> rows() = 0;
    // The same for a new position's rows, where a column's insert takes another source.
    virtual std::vector<db::Params> insertRows() { return rows(); }
    // The position's stored rows in stored order (none: the panel reads an empty row).
    virtual void load(const std::vector<db::Row>& rows) = 0;
    // What makes the rows unloadable ("column X holds Y"; empty: they load). Asked before any
    // control changes, so that a damaged file changes nothing.
    virtual std::string damage(const std::vector<db::Row>& /*rows*/) { return {}; }
    // False for a binding whose damage() finds nothing in any rows: the check of a whole project
    // then keeps none of its table's rows for it.
    virtual bool checksRows() const { return true; }
};
