// The moment-curvature listing of a run: the moment-curvature data of every
// nonlinear cross section of the input data file, as the input gives it
// (section, bending direction, the axial load of each level, moment and
// curvature of each point, with their units). The engine copies the listing
// into the input echo under its heading, so the echo shows the data that
// the analysis uses.
#ifndef ZORVA_HOST_MPHI_LISTING_H
#define ZORVA_HOST_MPHI_LISTING_H

#include <optional>
#include <string>
#include <string_view>

namespace zorva_host {

// The listing text for the input data file's text: "" when the input holds
// no nonlinear cross section whose data the analysis reads, nothing when
// the input cannot be read to its moment-curvature data (the engine then
// reports what is wrong with it; the host writes no listing). Every line
// ends with '\n' and is shorter than 256 characters.
std::optional<std::string> mphi_listing_text(std::string_view input_text);

} // namespace zorva_host

#endif
