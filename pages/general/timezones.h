#pragma once

#include <QtGlobal>

#include <array>

// Both tables are indexed by zone id. Other libraries of the unit find them by these names.

constexpr int ZoneCount = 99;

struct zonedata_t {
    float offset;
    int flag;
};

/// The hours by which each zone is ahead of UTC.
extern Q_DECL_EXPORT const float ZoneVlue[ZoneCount];

/// The same offsets, each with a flag. The plug-in itself has no use for it.
extern Q_DECL_EXPORT const std::array<zonedata_t, ZoneCount> G_zonedata;
