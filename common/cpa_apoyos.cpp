// Reader of "**APOYOS_DEFINITIVOS" and the look-up of pot bearings in the catalogue.

#include "common/cpa_apoyos.hpp"

#include <cmath>
#include <string>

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

const std::string kBloque = "**APOYOS_DEFINITIVOS";
const std::string kSufijo = " en **APOYOS_DEFINITIVOS en Lee_Geometria_apoyos - Unidad lstleedp";
// Denominations are catalogue numbers written with at most three decimals.
constexpr double kToleranciaDenominacion = 0.001;



// What a catalogue row gives.
struct FilaCatalogo {
  double longitudinal = 0.0;  // field 3
  double campo_5 = 0.0;       // Ws of a fixed bearing
  double campo_6 = 0.0;       // twice L1 = L2 of a fixed bearing
  double altura = 0.0;        // field 7
};

// The row of denomination `d` in the catalogue block of pot-bearing type `tipo` (2, 3 or 4); a
// denomination that is not there shows its two messages and halts.
FilaCatalogo busca_en_catalogo(int tipo, double d) {
  const char* sigla = tipo == 2 ? "PL" : tipo == 3 ? "PF" : "PU";
  const std::string archivo = CarpetaPrograma + "\\LSTPOTS.DB";
  const std::string error_archivo = "Error al leer de archivo " + ruta_pantalla(archivo) +
                                    " en Lee_Geometria_apoyos - Unidad lstleedp";

  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  cabecera(std::string("**APOYOS_") + sigla, f, "ZIR.LOG");
  TCampos campos;
  bool encontrado = false;
  while (!encontrado && !f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    if (empieza_por(recorta(linea), "**")) break;  // the next block: not in this one
    int n = 0;
    separa_campos(linea, ' ', n, campos);
    double v = 0.0;
    lee_real(campos[1], v, error_archivo);
    encontrado = std::abs(v - d) <= kToleranciaDenominacion;
  }
  if (!encontrado) {
    muestra_mensaje(std::string("No se encuentra el Apoyo tipo ") + sigla + "-" +
                    formatea_cientifico(d));
    detiene_con_mensaje("Pues ahora me apago!!");
  }

  FilaCatalogo fila;
  lee_real(campos[3], fila.longitudinal, error_archivo);
  lee_real(campos[5], fila.campo_5, error_archivo);
  lee_real(campos[6], fila.campo_6, error_archivo);
  lee_real(campos[7], fila.altura, error_archivo);
  f.cierra();
  return fila;
}

// Fields 3 onwards of the first line of support `i`, for its type.
void lee_tipo(const TCampos& campos, int i, TApoyosCpa& a) {
  const std::string apoyo = " en el apoyo " + entero_a_texto(i) + kSufijo;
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
        a.l1[i] = fila.campo_6 / 2.0;
        a.l2[i] = fila.campo_6 / 2.0;
        a.ws[i] = fila.campo_5;
        return;
      }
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
    if (n < 0 || n > kMaxNeoprenosApoyo)
      detiene_con_mensaje("Número de neoprenos " + entero_a_texto(n) + " fuera de rango (0 a " +
                          entero_a_texto(kMaxNeoprenosApoyo) + ")" + apoyo);
    apoyos.num_neoprenos[i] = n;
    int tipo = 0;
    lee_entero(campos[2], tipo, "Error al leer el tipo de neoprenos" + apoyo);
    apoyos.tipo[i] = tipo;
    lee_tipo(campos, i, apoyos);

    const TCampos coordenadas = separa_linea(f);
    for (int j = 1; j <= n; ++j)
      lee_real(coordenadas[j], apoyos.coordenadas[i][j],
               "Error al leer la coordenada del neopreno " + entero_a_texto(j) + apoyo);
  }
  comprueba_lectura_zir(kBloque);
  f.cierra();
}
