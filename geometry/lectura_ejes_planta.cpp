// Reader of the plan axes of the project data file.

#include "geometry/lectura_ejes_planta.hpp"

#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"

namespace {

constexpr int kMaxCaracteresNombre = 80;

void lee_tramo(TArchivoTexto& f, tramo_eje& t) {
  t.x_inicio = f.lee_real();
  t.y_inicio = f.lee_real();
  f.salta_linea();
  t.x_fin = f.lee_real();
  t.y_fin = f.lee_real();
  f.salta_linea();
  t.radio = f.lee_real();
  if (t.radio != 0.0) {
    t.a_entrada = f.lee_real();
    t.a_salida = f.lee_real();
  } else if (t.x_inicio == t.x_fin && t.y_inicio == t.y_fin) {
    t.a_entrada = f.lee_real();  // azimuth of the zero-length straight
  }
  f.salta_linea();
}

// The side letter of a row: the first "D", "I", "d" or "i" before the end of the line, or, with
// `otras_lineas`, over any number of lines; false when none comes first.
bool lee_lado(TArchivoTexto& f, char& lado, bool otras_lineas) {
  while (otras_lineas ? !f.fin_archivo() : !f.fin_linea()) {
    const std::string c = f.lee_caracter();
    if (c == "D" || c == "I" || c == "d" || c == "i") {
      lado = c[0];
      return true;
    }
  }
  return false;
}

// The axes of the block the file stands at. A row without its side letter runs `sin_lado`, which
// halts; with `otras_lineas` the letter may lie on a later line.
template <class SinLado>
void lee_bloque_ejes(TArchivoTexto& f, const std::string& cab, int& num_ejes, TEjesPlanta& ejes,
                     bool otras_lineas, SinLado sin_lado) {
  const std::string en_cabecera = " en " + cab;
  const int num = lee_cuenta_en_rango(f, kMaxEjesPlanta, "ejes", en_cabecera);
  num_ejes = num;
  for (int k = 1; k <= num; ++k) {
    const std::string en_eje = " en el eje " + entero_a_texto(k) + en_cabecera;
    eje_planta& eje = ejes[k];
    eje = eje_planta{};
    eje.nombre = copia(f.lee_linea(), 1, kMaxCaracteresNombre);
    eje.pk_inicial = lee_real_linea(f);
    eje.num_tramos = lee_cuenta_en_rango(f, kMaxTramosEje, "elementos", en_eje);
    for (int e = 1; e <= eje.num_tramos; ++e) lee_tramo(f, eje.tramos[e]);

    eje.alzado_asociado = lee_entero_linea(f);
    eje.num_ejes_asociados = lee_cuenta_en_rango(f, kMaxEjesAsociados, "peraltes", en_eje);
    for (int j = 1; j <= eje.num_ejes_asociados; ++j) {
      eje.d_as[j] = f.lee_real();
      eje.d_pa[j] = f.lee_real();
      if (!lee_lado(f, eje.lado_peralte[j], otras_lineas)) sin_lado();
      f.salta_linea();
    }
  }
}

}  // namespace

int lee_cuenta_en_rango(TArchivoTexto& f, int maximo, const std::string& que,
                        const std::string& donde) {
  const int n = lee_entero_linea(f);
  if (n < 0 || n > maximo)
    detiene_con_mensaje("Número de " + que + " " + entero_a_texto(n) + " fuera de rango (0 a " +
                        entero_a_texto(maximo) + ")" + donde);
  return n;
}

void lee_ejes_en_planta(const std::string& cab, int& num_ejes, TEjesPlanta& ejes) {
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera(cab, f, "ZIR.LOG");
  lee_bloque_ejes(f, cab, num_ejes, ejes, false, [&cab] {
    muestra_error_ok("Error leyendo peralte asociado en cabecera\n" + cab + ". Revise los datos.");
    detiene_programa();
  });
  comprueba_lectura_zir(cab, f.nombre());
  f.cierra();
}

void lee_ejes_planta(int& num_ejes, TEjesPlanta& ejes, const std::string& cab) {
  TArchivoTexto f;
  abre_lectura_zir(f, ArchivoDatos);
  cabecera(cab, f, "ZIR.LOG");
  try {
    lee_bloque_ejes(f, cab, num_ejes, ejes, true, [&cab] {
      detiene_con_mensaje("Error leyendo peralte asociado en cabecera" + cab +
                          ". Revise los datos.");
    });
  } catch (const ErrorES& e) {
    // A malformed number: the rest of the block is not read, the error stays pending for the
    // check below.
    fija_error_es(e.codigo());
  }
  comprueba_lectura_numero(cab, f.nombre());
  f.cierra();
}

void comprueba_lectura_numero(const std::string& texto, const std::string& archivo) {
  if (resultado_es() != 0)
    detiene_con_mensaje("Error de lectura numero en " + texto + " de " + ruta_pantalla(archivo));
}
