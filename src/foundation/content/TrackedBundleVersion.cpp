/*
 * Defines the table of known versions, each a label paired with its index, and gathers copies of
 * them into the single Instance. The index, not the label, decides which of two versions is
 * earlier under the default comparison, so it has to match the entry's position in the history
 * list. A new version therefore needs a declaration in the header, a definition with the next free
 * index, and a place at the end of the list.
 */
#include "foundation/content/TrackedBundleVersion.h"

namespace ebrin {

const TrackedBundleVersionInfo TrackedBundleVersion::Version_Dev_0_1{"Dev.0.1", 0};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_Dev_{"Dev.", 1};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_Dev_0_1_0{"Dev.0.1.0", 2};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_0_Dev{"0.1.0.Dev", 3};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_1_Dev{"0.1.1.Dev", 4};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_3_Dev{"0.1.3.Dev", 5};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_6_Dev{"0.1.6.Dev", 6};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_10_Dev{"0.1.10.Dev", 7};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_11_Dev{"0.1.11.Dev", 8};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_12_Dev{"0.1.12.Dev", 9};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_13_Dev{"0.1.13.Dev", 10};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_14_Dev{"0.1.14.Dev", 11};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_15_Dev{"0.1.15.Dev", 12};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_16_Dev{"0.1.16.Dev", 13};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_17_Dev{"0.1.17.Dev", 14};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_19_Dev{"0.1.19.Dev", 15};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_1_20_Dev{"0.1.20.Dev", 16};
// Order here is by index, so this entry at 17 counts as earlier than 0.2.0.Dev at 18, although
// comparing the labels number by number would put 1.0 after 0.2.0.
const TrackedBundleVersionInfo TrackedBundleVersion::Version_1_0_Dev{"1.0.Dev", 17};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_2_0_Dev{"0.2.0.Dev", 18};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_2_1_Dev{"0.2.1.Dev", 19};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_2_2_Dev{"0.2.2.Dev", 20};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_3_0_Dev{"0.3.0.Dev", 21};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_3_1_Dev{"0.3.1.Dev", 22};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_4_0_Dev{"0.4.0.Dev", 23};
const TrackedBundleVersionInfo TrackedBundleVersion::Version_0_4_1_Dev{"0.4.1.Dev", 24};

// Stays below the versions because objects in one source file are initialised from top to bottom,
// and this one copies them. The current version is chosen by hand and not taken from the end of
// the list: it is the entry with index 4, so AtLeast holds for indexes 0 to 4 and Before for 5 to
// 24.
const TrackedBundleVersion TrackedBundleVersion::Instance{
    .history = {Version_Dev_0_1,    Version_Dev_,       Version_Dev_0_1_0,  Version_0_1_0_Dev,  Version_0_1_1_Dev,
                Version_0_1_3_Dev,  Version_0_1_6_Dev,  Version_0_1_10_Dev, Version_0_1_11_Dev, Version_0_1_12_Dev,
                Version_0_1_13_Dev, Version_0_1_14_Dev, Version_0_1_15_Dev, Version_0_1_16_Dev, Version_0_1_17_Dev,
                Version_0_1_19_Dev, Version_0_1_20_Dev, Version_1_0_Dev,    Version_0_2_0_Dev,  Version_0_2_1_Dev,
                Version_0_2_2_Dev,  Version_0_3_0_Dev,  Version_0_3_1_Dev,  Version_0_4_0_Dev,  Version_0_4_1_Dev},
    .current = Version_0_1_1_Dev};

}  // namespace ebrin
