// A module that loads but exports none of the entries the workbench looks for.
extern "C" __attribute__((visibility("default"))) int NotAnEditorEntry() { return 0; }
