#pragma once

#include <array>
#include <string_view>

namespace tald {

// Halfling surnames, one per face of a die of 47; position 1 first.
inline constexpr std::array<std::string_view, 47> HalflingSurnameTable{
    "Furfoot",
    "Burrfoot",
    "Briartree",
    "Brackenbury",
    "Applebottom",
    "Mapleroot",
    "Hollyhock",
    "Mossbank",
    "Hearthside",
    "Sweetwater",
    "Thistledown",
    "Mudbrook",
    "Stubblefield",
    "Hayrick",
    "Plumpudding",
    "Honeypot",
    "Rootwhistle",
    "Meadowsweet",
    "Pebbleford",
    "Barleycorn",
    "Butterchurn",
    "Acornhat",
    "Dewberry",
    "Greenhollow",
    "Larkspur",
    "Nettlebed",
    "Tumbledown",
    "Turfcutter",
    "Hopsack",
    "Rushlight",
    "Clickingheels",
    "Tatertop",
    "Cobblecroft",
    "Marrowfat",
    "Puddlejump",
    "Gooseberry",
    "Cowslip",
    "Fieldmouse",
    "Cloverhill",
    "Bramblewick",
    "Hazelgrove",
    "Turnipseed",
    "Copperkettle",
    "Oatcake",
    "Sloethorn",
    "Hedgehopper",
    "Winterfoot",
};

}  // namespace tald
