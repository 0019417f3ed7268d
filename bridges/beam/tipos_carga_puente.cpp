/*
 * Defines the factors table, appends its rows and reads one load kind's character from the data
 * file; CamposFactores names the factor columns for both definition and filling, so the table must
 * be defined before a row is added.
 */
#include "bridges/beam/tipos_carga_puente.hpp"

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/numeros.hpp"
#include "ui/campos_numericos.hpp"
#include "ui/dataset.hpp"

namespace bridges::beam {

namespace {

constexpr const char* LogCargas = "RUd.LOG";

}  // namespace

void define_tabla_coeficientes(ui::DataSet& tabla) {
  // Without this, a second call would add the same fields again.
  tabla.FieldDefs.Clear();
  tabla.FieldDefs.Add("IdNum", ui::TipoCampo::ftInteger,
                      ui::Admite::entero_entre(1, static_cast<int>(TiposCargaPuente.size())));
  tabla.FieldDefs.Add("NombreHip", ui::TipoCampo::ftString, 40);
  tabla.FieldDefs.Add("Caracter", ui::TipoCampo::ftString, 20);
  // Factors are held as text, so AplicaCoeficientesTecleados has to check that each is a number.
  for (const char* campo : CamposFactores) tabla.FieldDefs.Add(campo, ui::TipoCampo::ftString, 20);
  tabla.CreateDataSet();
}

void anade_fila_coeficientes(ui::DataSet& tabla, int id_num, const std::string& nombre_hip,
                             const std::string& caracter, const TCoeficientesCarga& factores) {
  tabla.Append();
  tabla.FieldByName("IdNum").SetAsInteger(id_num);
  tabla.FieldByName("NombreHip").SetAsString(nombre_hip);
  tabla.FieldByName("Caracter").SetAsString(caracter);
  // Name and factor pair by index: factores[1] = 1.5 goes to "GammaDesfELU" as "1.50".
  for (std::size_t i = 0; i < CamposFactores.size(); ++i)
    tabla.FieldByName(CamposFactores[i]).SetAsString(formatea_fijo(factores[i], 2));
  tabla.Post();
}

std::string lee_tipo_carga(const std::string& archivo, int tipo) {
  TArchivoTexto f;
  abre_lectura(f, archivo);
  if (!f.abierto()) detiene_programa();  // the opener has shown why
  // Kind 5 takes index 4, "**CARRO"; the range test keeps the index inside the array.
  if (tipo >= 1 && tipo <= static_cast<int>(TiposCargaPuente.size()))
    cabecera_log(TiposCargaPuente[tipo - 1].cabecera, f, LogCargas);
  const std::string linea = f.lee_linea();
  f.cierra();
  // The first blank-separated word (only that one is split off: a long line never overflows).
  std::size_t i = 0;
  while (i < linea.size() && static_cast<unsigned char>(linea[i]) <= ' ') ++i;
  // "  G 1.35" gives i = 2 and a blank at 3, hence "G"; with no blank the count runs past the end
  // and substr takes the rest, and a blank line gives "".
  std::string palabra = linea.substr(i, linea.find(' ', i) - i);
  while (!palabra.empty() && static_cast<unsigned char>(palabra.back()) <= ' ') palabra.pop_back();
  return palabra;
}

}  // namespace bridges::beam
