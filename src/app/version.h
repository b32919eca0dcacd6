#pragma once
// The caption of the main window and of the start-up dialog.
#define QUARROWEN_CAPTION "Quarrowen ver1.13"
