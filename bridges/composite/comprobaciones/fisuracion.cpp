// Cracking checks of the top slab: the rare-combination listing that sets the flags, the
// quasi-permanent crack widths of the flagged rows with their chart, and the combined listing.
//
// The summed files are read line by line. A row is taken apart as the listing's reader always
// took it: an integer and the reals each skip the blanks before them and end at the next blank;
// the labels and the text are fixed counts of characters, fewer where the line ends.

#include "bridges/composite/comprobaciones/fisuracion.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "bridges/composite/comprobaciones/cabeceras_listados.hpp"
#include "bridges/composite/comprobaciones/tablas_tensiones.hpp"
#include "bridges/composite/modelo_tablero.hpp"
#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/errores.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"

TablaFisuracion LosaFisuradaT0Der;
TablaFisuracion LosaFisuradaT0Izq;
TablaFisuracion LosaFisuradaTinfDer;
TablaFisuracion LosaFisuradaTinfIzq;

namespace {

// wk = σs · kFactorAnchoFisura / kModuloAnchoFisura (kg/cm2 to mm).
constexpr double kFactorAnchoFisura = 255.0;
constexpr double kModuloAnchoFisura = 2100000.0;
// Combination, envelope and head lines of the files read.
constexpr int kCombinacionPocoProbable = 2;
constexpr int kCombinacionCuasiPermanente = 3;
constexpr int kEnvolventeMomento = 1;
constexpr int kCabezaHormigon = 4;
constexpr int kCabezaArmadura = 3;
// Characters of a row: the two labels of a MIN row, the text after r1 r2, and what a MAX row
// skips before its values.
constexpr int kEtiqueta = 5;
constexpr int kTextoFila = 40;
// A MAX row's values start at column 16, after its 15-character label; skipping 16 characters
// would start inside the first field and lose the sign of a value that fills it.
constexpr int kSaltoFilaMax = 15;

constexpr const char* kSinAncho = "             -- ";
constexpr const char* kMarcaFisura = " *";
constexpr const char* kFaltanResultados = "Falta archivos de resultados";
constexpr const char* kColumnasDplFisuracion = "[x,wk,wadm mm]";
constexpr const char* kColaDpl = "     0.30";
constexpr const char* kEtiquetaMax = "                   Mmax";

void muestra_estado_fisuracion(SalidaEstado* estado, const std::string& texto) {
  if (estado != nullptr) estado->muestra_estado("Mensaje: " + texto);
}

// One row of a summed file as the checks read it.
struct fila_suma {
  int punto = 0;
  std::string lado;  // the side label as read ("  ini" / "  fin"); empty for a MAX row
  double r1 = 0.0;
  double r2 = 0.0;
  std::string texto;
};

// The fields of one line, from its first character on.
class CursorFila {
 public:
  CursorFila(std::string linea, const TArchivoTexto& f) : linea_(std::move(linea)), f_(f) {}
  int entero() {
    int n = 0;
    if (!convierte_entero(palabra(), n)) throw ErrorES(106, f_.nombre());
    return n;
  }
  double real() {
    double x = 0.0;
    if (!convierte_real(palabra(), x)) throw ErrorES(106, f_.nombre());
    return x;
  }
  // The next `n` characters, fewer at the end of the line.
  std::string caracteres(int n) {
    const std::string s = copia(linea_, pos_, n);
    pos_ += longitud(s);
    return s;
  }

 private:
  std::string palabra() {
    const int l = longitud(linea_);
    while (pos_ <= l && caracter(linea_, pos_) == " ") ++pos_;
    const int inicio = pos_;
    while (pos_ <= l && caracter(linea_, pos_) != " ") ++pos_;
    return copia(linea_, inicio, pos_ - inicio);
  }
  std::string linea_;
  const TArchivoTexto& f_;
  int pos_ = 1;  // 1-based character
};

// The next line, which must be there (a file that ends early: error 100).
std::string linea_fila(TArchivoTexto& f) {
  if (f.fin_archivo()) throw ErrorES(100, f.nombre());
  return f.lee_linea();
}

fila_suma lee_fila_min(TArchivoTexto& f) {
  CursorFila c(linea_fila(f), f);
  fila_suma r;
  r.punto = c.entero();
  r.lado = c.caracteres(kEtiqueta);
  c.caracteres(kEtiqueta);
  r.r1 = c.real();
  r.r2 = c.real();
  r.texto = c.caracteres(kTextoFila);
  return r;
}

fila_suma lee_fila_max(TArchivoTexto& f) {
  CursorFila c(linea_fila(f), f);
  fila_suma r;
  c.caracteres(kSaltoFilaMax);
  r.r1 = c.real();
  r.r2 = c.real();
  r.texto = c.caracteres(kTextoFila);
  return r;
}

// A block's side: "ini" gives the start section, anything else the end section.
LadoPunto lado_fila(const fila_suma& fila) {
  return quita_blancos_texto(fila.lado) == "ini" ? LadoPunto::Der : LadoPunto::Izq;
}

// The start of a block's first listing line: span, abscissa, side and " Mmin".
std::string inicio_bloque(const fila_suma& fila) {
  const int n = fila.punto;
  const LadoPunto lado = lado_fila(fila);
  const bool primero = indice_punto_vano(n) == 1 && lado == LadoPunto::Der;
  return (primero ? formatea_fijo(vano_punto(n), 0, 4) : std::string(4, ' ')) +
         formatea_fijo(abscisa_local_punto(n, lado), 2, 8) + "   " +
         (lado == LadoPunto::Der ? "der" : "izq") + " Mmin";
}

std::string nombre_hormigon(int tiempo) {
  std::string tabla, suma;
  obten_nombres_tensiones_hormigon(kCombinacionPocoProbable, kEnvolventeMomento, false, tiempo,
                                   tabla, suma);
  return suma;
}

std::string nombre_armadura(int tiempo) {
  std::string tabla, suma;
  obten_nombres_tensiones_armadura(kCombinacionCuasiPermanente, kEnvolventeMomento, true, tiempo,
                                   tabla, suma);
  return suma;
}

void crea_listado_fisuracion(TArchivoTexto& f, const std::string& nombre) {
  f.asigna(nombre);
  if (!f.crea()) throw ErrorES(resultado_es(), nombre);
}

void abre_suma_fisuracion(TArchivoTexto& f, const std::string& nombre, int cabeza) {
  f.asigna(nombre);
  if (!f.abre_lectura()) throw ErrorES(resultado_es(), nombre);
  f.salta_lineas(cabeza);
}

TablaFisuracion& flags_tiempo(int tiempo, LadoPunto lado) {
  if (tiempo == 0) return lado == LadoPunto::Der ? LosaFisuradaT0Der : LosaFisuradaT0Izq;
  return lado == LadoPunto::Der ? LosaFisuradaTinfDer : LosaFisuradaTinfIzq;
}

// The text of a width: 3 decimals in 16 characters, or the dashes for a negative one.
std::string texto_ancho(double wk) { return wk >= 0.0 ? formatea_fijo(wk, 3, 16) : kSinAncho; }

void comprueba_poco_probable_tiempo(int tiempo, double fct) {
  TArchivoTexto lst;
  crea_listado_fisuracion(lst, BaseObra + (tiempo == 0 ? "N.FP0" : "N.FPI"));
  escribe_cabecera_fisuracion_pp(lst, tiempo);
  const std::string nombre = nombre_hormigon(tiempo);
  if (!existe_archivo(nombre)) {
    muestra_mensaje(kFaltanResultados);
    lst.cierra();
    return;
  }
  TArchivoTexto hm;
  abre_suma_fisuracion(hm, nombre, kCabezaHormigon);
  const int p = numero_puntos_calculo();
  for (int k = 1; k <= p; ++k) {
    for (const LadoPunto bloque : {LadoPunto::Der, LadoPunto::Izq}) {
      const fila_suma min = lee_fila_min(hm);
      const fila_suma max = lee_fila_max(hm);
      hm.salta_linea();
      filas_fisuradas& flags = flags_tiempo(tiempo, bloque)[k];
      flags.minimo = min.r1 > fct || min.r2 > fct;
      flags.maximo = max.r1 > fct || max.r2 > fct;
      const auto valores = [](const fila_suma& r, bool fisurada) {
        return formatea_fijo(r.r1, 2, 10) + formatea_fijo(r.r2, 2, 10) + r.texto +
               (fisurada ? kMarcaFisura : "");
      };
      lst.escribe_linea(inicio_bloque(min) + valores(min, flags.minimo));
      lst.escribe_linea(kEtiquetaMax + valores(max, flags.maximo));
      lst.escribe_linea();
    }
  }
  hm.cierra();
  lst.cierra();
}

void calcula_ancho_tiempo(int tiempo) {
  const std::string base = BaseObra + (tiempo == 0 ? "F.FQ0" : "F.FQI");
  TArchivoTexto dpl;
  crea_archivo(dpl, base + ".DPL");
  dpl.escribe_linea(kColumnasDplFisuracion);
  TArchivoTexto lst;
  crea_listado_fisuracion(lst, base);
  escribe_cabecera_ancho_fisura_cp(lst, tiempo);
  const std::string nombre = nombre_armadura(tiempo);
  if (!existe_archivo(nombre)) {
    muestra_mensaje(kFaltanResultados);
    lst.cierra();
    dpl.cierra();
    return;
  }
  TArchivoTexto pv;
  abre_suma_fisuracion(pv, nombre, kCabezaArmadura);
  double x = 0.0;
  const int p = numero_puntos_calculo();
  for (int k = 1; k <= p; ++k) {
    for (const LadoPunto bloque : {LadoPunto::Der, LadoPunto::Izq}) {
      const fila_suma min = lee_fila_min(pv);
      const fila_suma max = lee_fila_max(pv);
      const filas_fisuradas flags = flags_tiempo(tiempo, bloque)[k];
      double w = 0.0;
      const auto texto = [&w](const fila_suma& r, bool fisurada) -> std::string {
        if (!fisurada) return kSinAncho;
        const double wk = calcula_ancho_fisura(r.r1, r.r2);
        if (wk >= 0.0) w = std::max(w, wk);
        return texto_ancho(wk);
      };
      const auto valores = [](const fila_suma& r) {
        return formatea_fijo(r.r1, 2, 12) + formatea_fijo(r.r2, 2, 16);
      };
      lst.escribe_linea(inicio_bloque(min) + valores(min) + texto(min, flags.minimo));
      lst.escribe_linea(kEtiquetaMax + valores(max) + texto(max, flags.maximo));
      lst.escribe_linea();
      escribe_fila_dpl(dpl, x, {w}, 12, 2, kColaDpl);
      if (bloque == LadoPunto::Der) {
        x += LongitudVano[vano_punto(min.punto)] / DivisionesVano;
      }
    }
  }
  pv.cierra();
  lst.cierra();
  dpl.cierra();
}

void comprueba_losa_tiempo(int tiempo, double fct) {
  TArchivoTexto lst;
  crea_listado_fisuracion(lst, BaseObra + (tiempo == 0 ? ".FS0" : ".FSI"));
  escribe_cabecera_fisuracion_pp_breve(lst, tiempo);
  escribe_cabecera_ancho_fisura_losa(lst, tiempo);
  const std::string nombre_hm = nombre_hormigon(tiempo);
  const std::string nombre_pv = nombre_armadura(tiempo);
  if (!existe_archivo(nombre_hm) || !existe_archivo(nombre_pv)) {
    muestra_mensaje(kFaltanResultados);
    lst.cierra();
    return;
  }
  TArchivoTexto hm, pv;
  abre_suma_fisuracion(hm, nombre_hm, kCabezaHormigon);
  abre_suma_fisuracion(pv, nombre_pv, kCabezaArmadura);
  // A concrete row and the reinforcement row of the same state. A width is only listed where
  // the slab cracks, and a negative one (both layers compressed) is no width at all.
  const auto valores = [fct](const fila_suma& h, const fila_suma& a) {
    const bool fisurada = h.r1 > fct || h.r2 > fct;
    return formatea_fijo(h.r1, 2, 10) + formatea_fijo(h.r2, 2, 10) +
           (fisurada ? kMarcaFisura : "  ") + formatea_fijo(a.r1, 2, 10) +
           formatea_fijo(a.r2, 2, 10) +
           (fisurada ? texto_ancho(calcula_ancho_fisura(a.r1, a.r2)) : kSinAncho);
  };
  const int p = numero_puntos_calculo();
  for (int k = 1; k <= p; ++k) {
    for (int bloque = 1; bloque <= 2; ++bloque) {
      const fila_suma hm_min = lee_fila_min(hm);
      const fila_suma pv_min = lee_fila_min(pv);
      const fila_suma hm_max = lee_fila_max(hm);
      const fila_suma pv_max = lee_fila_max(pv);
      hm.salta_linea();
      lst.escribe_linea(inicio_bloque(pv_min) + valores(hm_min, pv_min));
      lst.escribe_linea(kEtiquetaMax + valores(hm_max, pv_max));
      lst.escribe_linea();
    }
  }
  hm.cierra();
  pv.cierra();
  lst.cierra();
}

}  // namespace

void reinicia_fisuracion() {
  for (TablaFisuracion* t :
       {&LosaFisuradaT0Der, &LosaFisuradaT0Izq, &LosaFisuradaTinfDer, &LosaFisuradaTinfIzq})
    t->llena({});
}

double calcula_ancho_fisura(double capa_1, double capa_2) {
  return std::max(capa_1, capa_2) * kFactorAnchoFisura / kModuloAnchoFisura;
}

void comprueba_fisuracion_poco_probable(SalidaEstado* estado) {
  muestra_estado_fisuracion(estado, "Comprobando fisuración...");
  reinicia_fisuracion();
  const double fct = resistencia_traccion_hormigon(FckHormigon);
  for (int tiempo = 0; tiempo <= 1; ++tiempo) comprueba_poco_probable_tiempo(tiempo, fct);
}

void calcula_ancho_fisura_cuasi_permanente() {
  for (int tiempo = 0; tiempo <= 1; ++tiempo) calcula_ancho_tiempo(tiempo);
}

void comprueba_fisuracion_losa(SalidaEstado* estado) {
  muestra_estado_fisuracion(estado, "Comprobando fisuración...");
  const double fct = resistencia_traccion_hormigon(FckHormigon);
  for (int tiempo = 0; tiempo <= 1; ++tiempo) comprueba_losa_tiempo(tiempo, fct);
}
