/*
 * Holds five attribution strings, compares them as a whole and describes them for reflection. The
 * defaulted comparison picks up a new member by itself, but Describe does not: it needs its own
 * Field line.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include <string>

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::userdata {

// Where the install came from, as the attribution service reports it.
struct InstallSource {
    std::string MediaSource;
    std::string Campaign;
    std::string AdSet;
    std::string SiteId;
    std::string Targeting;

    friend bool operator==(const InstallSource&, const InstallSource&) = default;

    // Being a template, the body is instantiated only where Describe is used, not by every file
    // that includes this header.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<InstallSource>& type) {
        type.Name("InstallSource")
            .Field("MediaSource", &InstallSource::MediaSource, "mediaSource")
            .Field("Campaign", &InstallSource::Campaign, "campaign")
            .Field("AdSet", &InstallSource::AdSet, "adSet")
            .Field("SiteId", &InstallSource::SiteId, "siteId")
            .Field("Targeting", &InstallSource::Targeting, "targeting");
    }
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::InstallSource)
