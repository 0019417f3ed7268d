// Reader of "**APOYOS_DEFINITIVOS" and the look-up of pot bearings in the catalogue.

#include "common/cpa_apoyos.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

// Fills the per-support tables of TApoyosCpa from two-line records, one support after another.
// Lee_Geometria_apoyos stores a support's count and type, lets lee_tipo spread the remaining
// fields of the first line over the tables, and then takes the coordinates from the second line.
// For types 2 to 4 lee_tipo goes through busca_en_catalogo, which opens the catalogue on its own
// file object while the project file stays open in mid-block. That search gets its header and row
// width from tabla_lstpots and its rows from lee_fila_lstpots, and hands back metres.
const std::string kBloque = "**APOYOS_DEFINITIVOS";
const std::string kSufijo = " en **APOYOS_DEFINITIVOS en Lee_Geometria_apoyos - Unidad lstleedp";
// Denominations are catalogue numbers written with at most three decimals.
constexpr double kToleranciaDenominacion = 0.001;



// The catalogue holds millimetres; the bridge programs work in metres.
constexpr double kMilimetrosMetro = 1000.0;

// What a catalogue row gives, in metres.
struct FilaCatalogo {
  double longitudinal = 0.0;  // da
  double ws = 0.0;            // Ws of a fixed bearing
  double ls = 0.0;            // twice L1 = L2 of a fixed bearing
  double altura = 0.0;        // th
};

// The row of denomination `d` in the catalogue table of pot-bearing type `tipo` (2, 3 or 4); a
// denomination that is not there shows its two messages and halts.
FilaCatalogo busca_en_catalogo(int tipo, double d) {
  // `tipo` must have a table: for another type the header comes back empty and the substr below
  // would throw std::out_of_range. For type 3, cutting the 9 characters of "**APOYOS_" from
  // "**APOYOS_PF" leaves "PF" for the message.
  const TablaLstpots tabla = tabla_lstpots(tipo);
  const std::string sigla = tabla.cabecera.substr(std::string("**APOYOS_").size());
  const std::string archivo = CarpetaPrograma + "\\LSTPOTS.DB";
  const std::string error_archivo = "Error al leer de archivo " + ruta_pantalla(archivo) +
                                    " en Lee_Geometria_apoyos - Unidad lstleedp";

  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  cabecera(tabla.cabecera, f, "ZIR.LOG");
  std::vector<std::string> textos;
  std::vector<double> fila(tabla.numeros, 0.0);
  bool encontrado = false;
  // `encontrado` is tested first, so no row is read after a match and `fila` still holds the
  // matching one when the loop ends.
  while (!encontrado && lee_fila_lstpots(f, tabla.numeros, textos)) {
    for (int k = 0; k < tabla.numeros; ++k) lee_real(textos[k], fila[k], error_archivo);
    // Both sides are reals read from text, hence the tolerance: 300.0004 finds row 300, 300.002
    // does not.
    encontrado = std::abs(fila[kLstpotsDeno] - d) <= kToleranciaDenominacion;
  }
  if (!encontrado) {
    muestra_mensaje("No se encuentra el Apoyo tipo " + sigla + "-" + formatea_cientifico(d));
    detiene_con_mensaje("Pues ahora me apago!!");
  }
  f.cierra();
  FilaCatalogo r;
  r.longitudinal = fila[kLstpotsDa] / kMilimetrosMetro;
  r.ws = fila[kLstpotsWs] / kMilimetrosMetro;
  r.ls = fila[kLstpotsLs] / kMilimetrosMetro;
  r.altura = fila[kLstpotsTh] / kMilimetrosMetro;
  return r;
}

// Fields 3 onwards of the first line of support `i`, for its type.
void lee_tipo(const TCampos& campos, int i, TApoyosCpa& a) {
  const std::string apoyo = " en el apoyo " + entero_a_texto(i) + kSufijo;
  // The caller must have stored the type already; it is read back here to choose the branch.
  const int tipo = a.tipo[i];
  switch (tipo) {
    case 0:
    case 1:
      a.tipo_provisional[i] = tipo;
      lee_real(campos[3], a.altura[i], "Error al leer la altura de neoprenos" + apoyo);
      lee_real(campos[4], a.dimension_longitudinal[i],
               "Error al leer la dimensión de neoprenos según el eje del puente" + apoyo);
      lee_real(campos[5], a.dimension_transversal[i],
               "Error al leer la dimensión de neoprenos según el eje transversal" + apoyo);
      lee_real(campos[6], a.altura_neta[i], "Error al leer la altura neta de neoprenos" + apoyo);
      return;
    case 2:
    case 3:
    case 4: {
      const char* que = tipo == 2   ? "Error al leer la denominación de teflones"
                        : tipo == 3 ? "Error al leer la denominación del apoyo fijo"
                                    : "Error al leer la denominación del apoyo guiado";
      double d = 0.0;
      lee_real(campos[3], d, que + apoyo);
      const FilaCatalogo fila = busca_en_catalogo(tipo, d);
      a.dimension_longitudinal[i] = fila.longitudinal;
      a.dimension_transversal[i] = 0.0;
      a.altura[i] = fila.altura;
      if (tipo == 3) {
        a.tipo_provisional[i] = tipo;
        // L1 and L2 share one catalogue length: ls = 420 mm arrives as 0.42 m and gives 0.21 m for
        // each.
        a.l1[i] = fila.ls / 2.0;
        a.l2[i] = fila.ls / 2.0;
        a.ws[i] = fila.ws;
        return;
      }
      // Types 2 and 4 take these three from the project file, already in its units, so nothing is
      // divided by 1000; the catalogue's ws and ls go unused here.
      lee_real(campos[4], a.l1[i], "Error al leer la dimensión L1" + apoyo);
      lee_real(campos[5], a.l2[i], "Error al leer la dimensión L2" + apoyo);
      lee_real(campos[6], a.ws[i], "Error al leer la dimensión Ws" + apoyo);
      int provisional = 0;
      lee_entero(campos[7], provisional, "Error al leer el tipo de apoyo provisional" + apoyo);
      a.tipo_provisional[i] = provisional;
      return;
    }
    case 5:
    case 6:
      a.tipo_provisional[i] = tipo;
      // Zeros are written out so that a structure filled earlier does not keep old dimensions for
      // this support.
      a.dimension_longitudinal[i] = 0.0;
      a.dimension_transversal[i] = 0.0;
      a.altura[i] = 0.0;
      a.altura_neta[i] = 0.0;
      a.l1[i] = 0.0;
      a.l2[i] = 0.0;
      a.ws[i] = 0.0;
      return;
    default:
      return;  // only the count, the type and the coordinates
  }
}

}  // namespace

void Lee_Geometria_apoyos(const std::string& archivo, int num_vanos, TApoyosCpa& apoyos) {
  // Widened before the support after the last span is added: any int of spans may come here.
  const long long apoyos_pedidos = static_cast<long long>(num_vanos) + 1;
  if (apoyos_pedidos > kMaxApoyos)
    detiene_con_mensaje("Número de apoyos " + entero_a_texto(apoyos_pedidos) +
                        " fuera de rango (como máximo " + entero_a_texto(kMaxApoyos) + ")" +
                        kSufijo);
  // Zero spans still give one support and pass; -1 span gives 0 supports and halts.
  if (apoyos_pedidos < 1)
    detiene_con_mensaje("Número de apoyos " + entero_a_texto(apoyos_pedidos) +
                        " fuera de rango (como mínimo 1)" + kSufijo);
  const int num_apoyos = static_cast<int>(apoyos_pedidos);

  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  cabecera(kBloque, f, "ZIR.LOG");
  for (int i = 1; i <= num_apoyos; ++i) {
    const std::string apoyo = " en el apoyo " + entero_a_texto(i) + kSufijo;
    const TCampos campos = separa_linea(f);
    int n = 0;
    lee_entero(campos[1], n, "Error al leer el número de neoprenos" + apoyo);
    // Checked before `n` bounds the coordinate loop, which indexes a row of kMaxNeoprenosApoyo
    // entries.
    if (n < 0 || n > kMaxNeoprenosApoyo)
      detiene_con_mensaje("Número de neoprenos " + entero_a_texto(n) + " fuera de rango (0 a " +
                          entero_a_texto(kMaxNeoprenosApoyo) + ")" + apoyo);
    apoyos.num_neoprenos[i] = n;
    int tipo = 0;
    lee_entero(campos[2], tipo, "Error al leer el tipo de neoprenos" + apoyo);
    apoyos.tipo[i] = tipo;
    lee_tipo(campos, i, apoyos);

    // Read even when `n` is 0: the empty line has to be consumed for the next support to start on
    // its own first line.
    const TCampos coordenadas = separa_linea(f);
    for (int j = 1; j <= n; ++j)
      lee_real(coordenadas[j], apoyos.coordenadas[i][j],
               "Error al leer la coordenada del neopreno " + entero_a_texto(j) + apoyo);
  }
  comprueba_lectura_zir(kBloque, f.nombre());
  f.cierra();
}

// ---------------------------------------------------------------------------------------------
// The bearing catalogue

TablaLstpots tabla_lstpots(int tipo) {
  switch (tipo) {
    case 2: return {"**APOYOS_PL", 16};
    case 3: return {"**APOYOS_PF", 15};
    case 4: return {"**APOYOS_PU", 17};
    // Callers must test for the empty header before reading rows: with a count of 0,
    // lee_fila_lstpots returns true at once without reading, so a loop on it would not end by
    // itself.
    default: return {};
  }
}

bool lee_fila_lstpots(TArchivoTexto& f, int numeros, std::vector<std::string>& fila) {
  fila.clear();
  // Fields are gathered line by line until the count is reached: a 16-number row split 10 + 6
  // takes two lines. They are kept as texts; turning them into numbers is left to the caller.
  while (static_cast<int>(fila.size()) < numeros) {
    if (f.fin_archivo()) return false;
    const std::string linea = f.lee_linea();
    // Trimmed first so that an indented header also ends the table. After a false return `fila`
    // may hold part of a row, which must not be used.
    if (empieza_por(recorta(linea), "**")) return false;
    int n = 0;
    TCampos campos;
    separa_campos(linea, ' ', n, campos);
    for (int i = 1; i <= n && static_cast<int>(fila.size()) < numeros; ++i)
      if (!campos[i].empty()) fila.push_back(campos[i]);
  }
  return true;
}
