/*
 * Both methods switch pointer hit testing on the owner object.
 */
#include "framework/base.h"

#include "framework/hit_testing.h"

void Base::Freeze() {
    SetPointerHitTesting(Owner(), false);
}

void Base::Unfreeze() {
    SetPointerHitTesting(Owner(), true);
}
