// sInfoBox: the about box ("关于...").
#include <type_traits>

#include "common/module_contract.h"
#include "tools/sInfoBox/about_form.h"
#include "ui/modal_form.h"

KELTO_MODULE_ENTRY void GetAboutFrmClass(kelto::HostApplication* host) {
  kelto::ui::RunFormModally<kelto::tools::TAboutForm>("sInfoBox", host);
}
static_assert(std::is_same_v<decltype(GetAboutFrmClass), kelto::ApplicationEntry>);
