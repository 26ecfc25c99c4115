#pragma once

#include "common/module_manifest.h"
#include "editors/frame/editor_frame.h"

namespace kelto::editors {

// What the module manifest and the row registry say about an editor, so that no editor restates
// them: the caption (the key of the row it edits, or the menu caption of a row's second editor),
// the message family it posts, and the row's line test. A row's second editor writes its
// conditions under that row's key in ~Temp.ksx (they are lines of the row it is opened from) and
// keeps its caption for its own files. The rest of the info is the editor's own. An editor no row
// names is a programming error (std::logic_error).
EditorInfo EditorInfoFor(const ModuleSpec& editor);

}  // namespace kelto::editors
