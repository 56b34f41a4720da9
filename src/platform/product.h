#pragma once

/// The names under which the program and its family appear.
namespace ostralim::product {

inline constexpr auto name = "Ostralim";
/// Names the executable, the project file, the help files and the preset tables.
inline constexpr auto shortName = "TQB";
inline constexpr auto family = "Velmora";
/// The program that starts the members of the family and owns the archive.
inline constexpr auto frameProgram = "KORVANT";
inline constexpr auto maker = "Brenmark";
inline constexpr auto copyright = "© Brenmark";
inline constexpr auto developers = "Brenmark Software";

} // namespace ostralim::product
