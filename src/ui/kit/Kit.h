// Everything that a screen's layout is built from.
#pragma once

#include "ui/kit/CoinFlight.h"
#include "ui/kit/Member.h"
#include "ui/kit/MemberRoots.h"
#include "ui/kit/Panel.h"
#include "ui/kit/PopupFrame.h"
#include "ui/kit/Style.h"
