#pragma once

// The receiver of a rewarded advertisement's result, implemented by the page or popup that asked
// for it. Both calls come on the main thread through the advertising wrapper's frame update.
class iCabkll {
public:
    virtual ~iCabkll() = default;
    // The advertisement closed, watched to the end or not (also when it could not be shown).
    virtual void onCloseCallBack() = 0;
    // The player earned the reward; comes before the close.
    virtual void onCompleteCallBack() = 0;
};
