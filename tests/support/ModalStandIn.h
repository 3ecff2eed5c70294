#pragma once

#include "ModalRunner.h"

#include <QDialog>
#include <functional>

// Stands in for the user at every modal dialog and picker while it lives; the
// real modal loops come back when it ends, also when a test stops half-way.
class ModalStandIn final {
public:
    explicit ModalStandIn(ModalHandlers handlers);
    // Only the dialogs; the pickers keep the real ones.
    explicit ModalStandIn(std::function<int(QDialog&)> dialog);
    ~ModalStandIn();
    ModalStandIn(const ModalStandIn&) = delete;
    ModalStandIn& operator=(const ModalStandIn&) = delete;
};

// A stand-in for a dialog's modal loop: shows the dialog, lets `user` act on it
// and returns the dialog's result.
template <typename Dialog, typename User> std::function<int(QDialog&)> ActingUser(User user) {
    return [user](QDialog& shown) {
        shown.show();
        user(static_cast<Dialog&>(shown));
        return shown.result();
    };
}

// Runs `dialog` as the program does, through RunModal, with `user` acting on
// the shown dialog in place of its modal loop; returns the dialog's result.
template <typename Dialog, typename User> int RunAsUser(Dialog& dialog, const User& user) {
    const ModalStandIn standIn(ActingUser<Dialog>(std::cref(user)));
    return RunModal(dialog);
}
