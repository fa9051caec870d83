// The precompiled GoogleTest header shared by the test programs.
