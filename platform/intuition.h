// intuition.library: a window, and the request to close it.
#pragma once

#include <cstdint>

#include "platform/exec.h"

namespace tarno {

enum window_tag : std::uint32_t {
  WA_Title = 1,
  WA_IDCMP,  // the classes of message wanted
  WA_InnerWidth,
  WA_InnerHeight,
  WA_MinWidth,
  WA_MinHeight,
  WA_MaxWidth,
  WA_MaxHeight,
  WA_CloseGadget,
  // The host's window manager decides these.
  WA_Activate,
  WA_RMBTrap,
  WA_DragBar,
  WA_DepthGadget,
  WA_SimpleRefresh,
  WA_BackFill,
};

// The classes of message. The host sends only the close request.
inline constexpr std::uint32_t IDCMP_NEWSIZE = 0x2;
inline constexpr std::uint32_t IDCMP_REFRESHWINDOW = 0x4;
inline constexpr std::uint32_t IDCMP_CLOSEWINDOW = 0x200;
inline constexpr std::uint32_t IDCMP_RAWKEY = 0x400;

struct IntuiMessage : Message {
  std::uint32_t Class = 0;
};

struct Window {
  MsgPort* UserPort = nullptr;  // delivers IntuiMessages
  std::uint32_t IDCMPFlags = 0;
};

struct IntuitionIFace {
  // Null on failure.
  Window* (*OpenWindowTags)(const TagItem* tags);
  bool (*ModifyIDCMP)(Window* window, std::uint32_t classes);
  // The window's GLES context ends with it.
  void (*CloseWindow)(Window* window);
};

extern "C" const IntuitionIFace* const IIntuition;

}  // namespace tarno
