#pragma once
// The data of the deferred shortening of the columns of a tower: one column of the tower
// (TPilarAltura) read from the four texts of its data list, and the casting times of its storeys.
//
// Times are in days. Storeys are numbered from 1 (the lowest); storey i is cast (i − 1)·Δt after
// the first, which is cast t0 after its column. Nothing here computes the shortening itself.

#include <string>
#include <vector>

namespace tools {

// Messages of the column data.
inline constexpr const char* kErrorNumeroPlantasPilar = "Error al Leer el número de Plantas";
inline constexpr const char* kErrorNumeroPilar = "Error al leer el número del pilar";
inline constexpr const char* kErrorIntervaloForjados =
    "Error al leer el intervalo de tiempo entre el hormigonado de 2 forjados";
inline constexpr const char* kErrorIntervaloPilarForjado =
    "Error al leer el intervalo de tiempo transcurrido entre el hormigonado del pilar y del "
    "forjado";

// One column of a tower.
class TPilarAltura {
 public:
  int numero_plantas = 0;
  int numero_pilar = 0;
  double intervalo_forjados = 0.0;       // between the casting of two floor slabs (days)
  double intervalo_pilar_forjado = 0.0;  // between the casting of a column and of its slab (days)
};

// Reads the column from the texts of rows 1 to 4 of the data list (storeys, column number, the
// two intervals), each from its first blank-separated field. A text that is not a number shows
// its message (the constants above) and leaves −1000 in its field; every text is read. True only
// when all four were read.
bool lee_datos_pilar_altura(TPilarAltura& pilar, const std::string& plantas,
                            const std::string& numero_pilar, const std::string& intervalo_forjados,
                            const std::string& intervalo_pilar_forjado);

// The casting time of storeys 1 to n: (i − 1)·Δt + t0 (days); empty for n < 1.
std::vector<double> tiempos_hormigonado_plantas(int plantas, double delta_t, double t0);

}  // namespace tools
