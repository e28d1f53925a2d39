#include "platform/ui/Form.h"

#include "platform/ui/Host.h"

namespace ui {

Form::Form(UiContext& ui, std::string name) : Control(ui, std::move(name), nullptr) {
    Control::setVisible(false);
}

Form::~Form() {
    while (!controls_.empty())
        controls_.pop_back();
}

Control* Form::findControl(const std::string& name) const {
    for (const auto& c : controls_) {
        if (c->name() == name) return c.get();
    }
    return nullptr;
}

std::vector<Control*> Form::controls() const {
    std::vector<Control*> out;
    out.reserve(controls_.size());
    for (const auto& c : controls_)
        out.push_back(c.get());
    return out;
}

void Form::setVisible(bool on) {
    if (on == visible()) return;
    Control::setVisible(on);
    raise(on ? OnShow : OnHide, *this);
}

ModalResult Form::showModal() {
    modalResult_ = ModalResult::None;
    modal_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{modal_};
    const ModalResult r = host().showModal(*this);
    modalResult_ = r;
    return r;
}

void Form::setModalResult(ModalResult r) {
    modalResult_ = r;
    changed(Change::ModalResult);
}

void Form::close() {
    raise(OnClose, *this);
    if (modal_)
        setModalResult(ModalResult::Cancel);
    else
        hide();
}

} // namespace ui
