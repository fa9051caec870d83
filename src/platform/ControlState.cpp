/*
 * Defaults these members where Control and CMSFlexGrid are complete types, which unique_ptr needs
 * to delete them.
 */
#include "platform/ControlState.h"

#include "platform/CMSFlexGrid.h"
#include "platform/Control.h"

ControlState::ControlState() = default;
ControlState::~ControlState() = default;
ControlState::ControlState(ControlState&&) noexcept = default;
ControlState& ControlState::operator=(ControlState&&) noexcept = default;
