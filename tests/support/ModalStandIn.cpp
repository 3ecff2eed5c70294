/*
 * Installs the given handlers for the object's lifetime and clears them in the destructor; the
 * dialog-only form leaves both picker handlers empty.
 */
#include "ModalStandIn.h"

#include <utility>

ModalStandIn::ModalStandIn(ModalHandlers handlers) {
    SetModalHandlers(std::move(handlers));
}

ModalStandIn::ModalStandIn(std::function<int(QDialog&)> dialog)
    : ModalStandIn(ModalHandlers{std::move(dialog), {}, {}}) {}

ModalStandIn::~ModalStandIn() {
    SetModalHandlers({});
}
