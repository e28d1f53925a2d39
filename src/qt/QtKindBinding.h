#pragma once

#include <memory>
#include <type_traits>

#include "platform/ui/Control.h"
#include "qt/QtControlBindings.h"

// A binding for controls of class T shown by widgets of class W.
template <class T, class W> class KindBinding : public QtControlBinding {
public:
    bool matches(const ui::Control& c) const override {
        if constexpr (std::is_same_v<T, ui::Control>)
            return true; // every control is a Control
        else
            return dynamic_cast<const T*>(&c) != nullptr;
    }
    QWidget* create(QtControlRenderer& r, ui::Control& c, QWidget* parent) const override {
        return make(r, static_cast<T&>(c), parent);
    }
    void show(QtControlRenderer& r, ui::Control& c, QWidget* w) const override {
        state(r, static_cast<T&>(c), static_cast<W*>(w));
    }

protected:
    virtual W* make(QtControlRenderer& r, T& c, QWidget* parent) const = 0;
    virtual void state(QtControlRenderer&, T&, W*) const {}
};

// The bindings of the list controls (QtListBindings.cpp): the string grid, the tree view and the
// list box.
std::unique_ptr<QtControlBinding> makeStringGridBinding();
std::unique_ptr<QtControlBinding> makeTreeViewBinding();
std::unique_ptr<QtControlBinding> makeListBoxBinding();
