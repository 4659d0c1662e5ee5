// The five pages of SI definitions: unit headings from column 1, definitions
// indented by 8 blanks, in lines of at most 80 characters.
#pragma once

#include <array>
#include <span>

#include "help/row_literal.hpp"

namespace tambrell {

// Indent and text share the 80 columns, which leaves 72 for the text. The becquerel line on page 5
// uses all of them: 8 + 72 = 80.
inline constexpr std::size_t kDefinitionIndent = 8;

// Builds the row at compile time, blanks first: "water." becomes 8 blanks and 6 characters, 14
// columns in all. Being consteval, it cannot take text made at run time. It does not wrap, so a
// longer definition is broken by hand and each piece gets its own call.
consteval PageLine Definition(RowLiteral text) {
  RowLiteral line;
  line.AppendBlanks(kDefinitionIndent).Append(text);
  return PageLine{line};
}

// One page as ShowSiDefinitionsPage prints it: title and label in the header, then the lines.
struct SiDefinitionsPage {
  // Also the first row of the text: on pages 2 to 5 it is the heading of the unit whose definition
  // opens the lines.
  RowLiteral title;
  // Ends open after "(Subject "; the subject's digit, '5' for these pages, goes to PrintPageHeader
  // as a separate argument.
  RowLiteral pageLabel;
  // A view, not a copy: it must point at an array that outlives the table, as the constexpr arrays
  // below do. The span carries the length, so pages may differ in their number of rows.
  std::span<const PageLine> lines;
};

// The first two rows finish the title in kSiDefinitionsPages, which breaks off after
// "SUPPLEMENTARY AND". to_array counts the rows, 22 here, so adding or dropping one needs no
// change of a size.
inline constexpr auto kSiPage1 = std::to_array<PageLine>({
    {"DERIVED UNITS WITH SPECIAL NAMES OF THE SI"},
    {"══════════════════════════════════════════"},
    {"BASE UNITS│SI (Usable except as noted `...')."},
    kRuleLine,
    {"metre│m"},
    Definition("The metre is the length of 1,650,763.73 wavelengths, in vacuum, of the"),
    Definition("radiation of the transition between the levels 2p10 and 5d5 (the"),
    Definition("orange-red line) of the krypton-86 atom."),
    {"kilogram│kg"},
    Definition("The kilogram is the unit of mass: the mass of the international"),
    Definition("prototype of the kilogram."),
    {"second│s (SI); `Sec' (HEREIN)"},
    Definition("The second is the time taken by 9,192,631,770 periods of the radiation"),
    Definition("of the transition between the two hyperfine levels of the ground state"),
    Definition("of the cesium-133 atom."),
    {"ampere│A (SI); `Amp' (HEREIN)"},
    Definition("The ampere is that constant current which, if kept flowing in two"),
    Definition("straight parallel conductors of infinite length and of negligible"),
    Definition("circular cross-section, placed 1 metre apart in vacuum, would produce"),
    Definition("between these conductors a force equal to 2 x 10^-7 newton on each"),
    Definition("metre of their length."),
    {""},
});

// Starts with a definition because its heading, "kelvin│K", is the page title; repeating it here
// would show it twice. The supplementary units begin here and run over to the next page.
inline constexpr auto kSiPage2 = std::to_array<PageLine>({
    Definition("The kelvin, the unit of thermodynamic temperature, is the fraction"),
    Definition("1/273.16 of the thermodynamic temperature of the triple point of"),
    Definition("water."),
    {"mole│mol"},
    Definition("The mole is the amount of substance of a system holding as many"),
    Definition("elementary entities as there are atoms in 0.012 kilograms of carbon 12."),
    Definition("When the mole is used, the entities must be specified: they may be"),
    Definition("atoms, molecules, ions, electrons, other particles, or given groups of"),
    Definition("such particles."),
    {"candela│cd"},
    Definition("The candela is the luminous intensity, in the direction perpendicular"),
    Definition("to the surface, of a black body of 1/600,000 square metre at the"),
    Definition("temperature of freezing platinum under a pressure of 101,325 pascals"),
    Definition("(newtons per square metre)."),
    {""},
    {"SUPPLEMENTARY UNITS│SI (Usable except as noted `...')."},
    kRuleLine,
    {"radian│rad"},
    Definition("The radian is the plane angle between two radii of a circle that cut"),
    Definition("off on the circumference an arc equal in length to the radius."),
    {""},
});

// The steradian from the title closes the supplementary units, so the heading of the derived units
// comes after its four lines and not at the top.
inline constexpr auto kSiPage3 = std::to_array<PageLine>({
    Definition("The steradian is the solid angle which, with its vertex at the centre"),
    Definition("of a sphere, cuts off an area of the surface of the sphere equal to"),
    Definition("that of a square whose sides are equal in length to the radius of the"),
    Definition("sphere."),
    {"DERIVED UNITS│SI (Usable except as noted `...')."},
    kRuleLine,
    {"newton│N (SI); `Ne' (HEREIN)"},
    Definition("The newton is the force which, applied to a mass of one kilogram,"),
    Definition("gives it an acceleration of one metre per second per second, that is,"),
    Definition("of one metre per second squared."),
    {"pascal│Pa"},
    Definition("The pascal is the pressure of a force of one newton acting uniformly"),
    Definition("on an area of one square metre."),
    {"joule│J"},
    Definition("The joule is the work done when the point of application of a force"),
    Definition("of one newton moves through a distance of one metre in the direction"),
    Definition("of the force."),
    {"watt│W"},
    Definition("The watt is the power that gives rise to the production of energy at"),
    Definition("the rate of one joule per second."),
    {""},
});

// Goes on with the derived units, the hertz being in the title. At 22 rows it is as long as page
// 1, and it is the one page without a blank last row.
inline constexpr auto kSiPage4 = std::to_array<PageLine>({
    Definition("The hertz is the frequency of a periodic phenomenon whose period is"),
    Definition("one second."),
    {"coulomb│C (SI); `Co' (HEREIN)"},
    Definition("The coulomb is the quantity of electricity carried in one second by a"),
    Definition("current of one ampere."),
    {"volt│V"},
    Definition("The volt is the difference of electric potential between two points"),
    Definition("of a conductor carrying a constant current of one ampere, when the"),
    Definition("power dissipated between these points is equal to one watt."),
    {"farad│F (SI); `Fa' (HEREIN)"},
    Definition("The farad is the capacitance of a capacitor between whose plates there"),
    Definition("appears a difference of potential of one volt when it is charged with"),
    Definition("a quantity of electricity of one coulomb."),
    {"henry│H"},
    Definition("The henry is the inductance of a closed circuit in which an"),
    Definition("electromotive force of one volt is produced when the electric current"),
    Definition("in the circuit varies uniformly at the rate of one ampere per second."),
    {"ohm│Ω (SI); `Ohm' (HEREIN)"},
    Definition("The ohm is the electric resistance between two points of a conductor"),
    Definition("when a constant difference of potential of one volt, applied between"),
    Definition("these points, produces in the conductor a current of one ampere, the"),
    Definition("conductor not being the seat of any electromotive force."),
});

// Opens with the siemens from the title. The weber comes before the tesla and the lumen before the
// lux, as the later definition uses the earlier unit.
inline constexpr auto kSiPage5 = std::to_array<PageLine>({
    Definition("The siemens is the electric conductance between two points of a"),
    Definition("conductor in which a constant difference of potential of one volt"),
    Definition("produces a current of one ampere, the conductor not being the seat of"),
    Definition("any electromotive force."),
    {"weber│Wb"},
    Definition("The weber is the magnetic flux which, linking a circuit of one turn,"),
    Definition("would produce in it an electromotive force of one volt if it were"),
    Definition("reduced to zero at a uniform rate in one second."),
    {"tesla│T (SI); `Te' (HEREIN)"},
    Definition("The tesla is the magnetic flux density of one weber per metre²."),
    {"lumen│lm"},
    Definition("The lumen is the luminous flux emitted within one steradian by a"),
    Definition("uniform point source having a luminous intensity of one candela."),
    {"lux│lx"},
    Definition("The lux is the illuminance produced by a luminous flux of one lumen"),
    Definition("spread uniformly over a surface of one square metre."),
    {"becquerel│Bq"},
    Definition("The becquerel is the activity of one nuclear disintegration each second."),
    {"gray│Gy"},
    Definition("The gray is the absorbed dose of one joule of energy per kilogram."),
    {""},
});

// Entry 0 is page 1, and the order here is the page order. The numbers in the labels are plain
// text, so adding or moving a page means editing them by hand, "of 5" included. A sixth entry does
// not compile until the array size is raised, while a missing one would leave an empty last page
// that at() still accepts. From page 2 on, a title must stay with its array, or a definition
// appears under the wrong unit.
inline constexpr std::array<SiDefinitionsPage, 5> kSiDefinitionsPages{{
    {"DEFINITIONS OF THE BASE, SUPPLEMENTARY AND", "Page 1 of 5 (Subject ", kSiPage1},
    {"kelvin│K", "Page 2 of 5 (Subject ", kSiPage2},
    {"steradian│sr", "Page 3 of 5 (Subject ", kSiPage3},
    {"hertz│Hz", "Page 4 of 5 (Subject ", kSiPage4},
    {"siemens│S (SI); `Sie' (HEREIN)", "Page 5 of 5 (Subject ", kSiPage5},
}};

}  // namespace tambrell
