#pragma once
// The sixteen load kinds of a beam bridge's basis of design (their number, the header of their
// block in the project's ".CPA" file and the name shown for them), and the load-case factors
// table that holds one row a kind.

#include <array>
#include <string>

#include "frame/resultados_hip.hpp"

namespace ui {
class DataSet;
}

namespace bridges::beam {

struct TipoCargaPuente {
  int IdNum;
  const char* cabecera;   // block header in the ".CPA" file
  const char* NombreHip;  // the name shown in the factors table
};

// In reading order; IdNum = position + 1.
inline constexpr std::array<TipoCargaPuente, 16> TiposCargaPuente = {{
    {1, "**PESO_PROPIO", "Peso Propio"},
    {2, "**PRETENSADO", "Pretensado"},
    {3, "**CARGA_MUERTA", "Carga Muerta"},
    {4, "**SOBRECARGA_REPARTIDA", "Sobre Carga Repartida"},
    {5, "**CARRO", "Vehículo Pesado"},
    {6, "**TEMP_UNIFORME", "Temperatura Uniforme"},
    {7, "**GRADIENTE_TEMP", "Gradiente de Temperatura"},
    {8, "**REOLOGICAS", "Def. Reológicas"},
    {9, "**FRENADO", "Frenado"},
    {10, "**VIENTO_LONGITUDINAL", "Viento Long."},
    {11, "**VIENTO_TRANSVERSAL", "Viento tansv."},
    {12, "**DESCENSO_DE_APOYOS", "Descenso de Apoyos"},
    {13, "**SISMO", "Sismo"},
    {14, "**TEFLONES_CP", "Teflones Perm."},
    {15, "**TEFLONES_CT", "Teflones Tot."},
    {16, "**TIERRAS", "Tierras"},
}};

// The factor columns of the factors table, in the order of TCoeficientesCarga.
inline constexpr std::array<const char*, 10> CamposFactores = {
    "GammaFavELU", "GammaDesfELU", "Psi0",         "Psi1",        "Psi2",
    "FactAdd",     "GammaFavELS",  "GammaDesfELS", "GammaFavACC", "GammaDesfACC"};

// Field definitions of the load-case factors table, then CreateDataSet: "IdNum" (integer, the
// kind's number, typed from 1 to 16), "NombreHip" (text 40), "Caracter", "GammaFavELU",
// "GammaDesfELU", "Psi0", "Psi1", "Psi2", "FactAdd", "GammaFavELS", "GammaDesfELS",
// "GammaFavACC", "GammaDesfACC" (texts 20).
void define_tabla_coeficientes(ui::DataSet& tabla);

// Appends and posts one row of the factors table; the ten factors (in the column order) are
// written in fixed notation with 2 decimals and the point.
void anade_fila_coeficientes(ui::DataSet& tabla, int id_num, const std::string& nombre_hip,
                             const std::string& caracter, const TCoeficientesCarga& factores);

// The line after the block header of load kind `tipo` (1 to 16) in the data file: the kind's
// character. A number outside 1 to 16 reads the first line of the file. A file that cannot be
// opened is reported by abre_lectura; a missing header halts after "No se encontró " + header +
// " en " + the file.
std::string lee_tipo_carga(const std::string& archivo, int tipo);

}  // namespace bridges::beam
