#pragma once
// The screens of the "Common" menu and File New's Model screen, registered
// with the main frame by command id.
class ModelDocument;
class ScreenRegistrar;

// document: where the Hardware screen asks for a new default data set.
void RegisterCommonScreens(ScreenRegistrar& frame, ModelDocument& document);
