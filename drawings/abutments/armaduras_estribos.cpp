// Reading of the abutment reinforcement blocks and the layout checks of the deck's transverse
// reinforcement blocks.
//
// Block layouts (lines counted from 1 after the header; "bar" fills N1, PHI1, S1, N2, PHI2, S2 of
// the item, "number" is the plain number x of the line's first field):
//   *ZAPATA_E<k>, footing ("DIR"): bars into armadura_zapatas[1..5].
//   *ZAPATA_E<k>, pile cap (any other foundation), items of armadura_zapatas_pilotes:
//     1 bar [1]; 2 number: [1].CAPAS = round(x), [1].VECES = npy; 3 bar [2]; 4 number:
//     [2].CAPAS = round(x), [2].VECES = npz; 5 bar [3], then [3].VECES = npy; 6 bar [4], then
//     [4].VECES = npz; 7 bar [5]; 8 number: [5].N1 = [5].N2 = round(x); 9, 10, 11 bars [6], [7], [8].
// Blocks of an element the abutment's body lacks are not looked for: *MURO_E<k> only for EC1 and
// EC2, *CARGADERO_E<k> for EAB, SAB and EFL, *FUSTE_E<k> for EAB and SAB, *PILOTES_E<k> for piles.
//   *MURO_E<k>: 1 bar [1] and [2]; 2 bar [3] and [4]; 3 number: [3].L = x; 4..8 bars [5]..[9].
//   *MENSULA_LT_E<k>: 1, 2 bars [1], [2]; [3] from the settings text, VECES 1.
//   *MURETE_E<k>: bars [1], [2].   *FUSTE_E<k>: bars [1], [2], [3].
//   *APOYOS_E<k>: 1, 2 bars [1], [2]; 3 number: SEP_V of [1] and [2] = x.
//   *PILOTES_E<k> (piles only): bars [1], [2].
//   *CARGADERO_E<k>: 1 bar [1]; 2 number: [1].N1 = [1].N2 = round(x); 3..6 bars [2]..[5].
//   *ALETA_DERECHA_E<k> / *ALETA_IZQUIERDA_E<k>: "ALE" 5 bars into [1..5], "MVL" 5 bars into
//     [6..10], "A+M" 10 bars into [11..20].
// Rounding is the platform's Round (halves to even); npy and npz are whole-number texts.

#include "drawings/abutments/armaduras_estribos.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>

#include "common/archivo_texto.hpp"
#include "common/bloques_clave.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// The point file the reinforcement readers open: the project's own name for it, so the readers and
// the header tests read one file on every file system (the job base followed by "." names it only
// where a trailing dot is dropped).
std::string archivo_puntos_armadura(const std::string& /*base_obra*/) { return ArchivoDatos; }

// The abutments the readers go through: 1 to the count, at most 10.
int estribos_a_leer(int numero_estribos) {
  return std::clamp(numero_estribos, 0, kMaxEstribos);
}

// A value of a block that does not convert: the memo names the block and the place.
void avisa_dato_armadura(const std::string& cabecera, const std::string& donde,
                         const std::string& texto) {
  escribe_mensaje_menu("Error");
  escribe_mensaje_menu("Dato de armadura no válido en " + cabecera + ", " + donde + ": " + texto);
}


// The bar fields of `de` into `a`; the other fields of `a` stay.
void copia_barras(const grupo_barras& de, grupo_barras& a) {
  a.N1 = de.N1;
  a.PHI1 = de.PHI1;
  a.S1 = de.S1;
  a.N2 = de.N2;
  a.PHI2 = de.PHI2;
  a.S2 = de.S2;
}

// x rounded half to even, when it fits a 32-bit integer.
bool entero_redondeado(double x, std::int32_t& n) {
  constexpr double kMayor = std::numeric_limits<std::int32_t>::max();
  if (!std::isfinite(x) || std::fabs(x) > kMayor) return false;
  n = static_cast<std::int32_t>(redondea_par(x));
  return true;
}

// The lines of one block, read one after another from the line after its header. A block whose
// header the forward search missed has no lines: its items keep their values.
class LineasBloque {
 public:
  LineasBloque(TArchivoTexto& f, const std::string& cabecera, bool hay_lineas)
      : f_(f), cabecera_(cabecera), hay_lineas_(hay_lineas) {}

  // The next line as a bar text into `g`; false when there is none or it does not convert (the
  // memo told why), `g` unchanged.
  bool barra(grupo_barras& g) {
    if (!siguiente()) return false;
    grupo_barras leido = g;
    if (!interpreta_barras(primer_campo(linea_), leido)) return avisa_linea();
    g = leido;
    return true;
  }
  // The next line as a bar text into both items.
  void barra_doble(grupo_barras& g1, grupo_barras& g2) {
    if (barra(g1)) copia_barras(g1, g2);
  }
  // The next line as a plain number; false when there is none or it is no number.
  bool numero(double& x) {
    if (!siguiente()) return false;
    if (convierte_real(primer_campo(linea_), x)) return true;
    return avisa_linea();
  }
  // The next line as a number rounded to an integer.
  bool numero_entero(std::int32_t& n) {
    double x = 0.0;
    if (!numero(x)) return false;
    if (entero_redondeado(x, n)) return true;
    return avisa_linea();
  }
  // A whole-number text of the geometry (npy, npz) into `n`.
  void entero_geometria(const std::string& nombre, const std::string& texto, std::int32_t& n) {
    if (!hay_lineas_) return;
    int v = 0;
    if (convierte_entero(texto, v)) {
      n = v;
    } else {
      avisa_dato_armadura(cabecera_, nombre, texto);
    }
  }

 private:
  bool siguiente() {
    if (!hay_lineas_) return false;
    ++numero_;
    linea_ = f_.lee_linea();
    return true;
  }
  bool avisa_linea() const {
    avisa_dato_armadura(cabecera_, "línea " + std::to_string(numero_), linea_);
    return false;
  }
  static std::string primer_campo(const std::string& linea) {
    int n = 0;
    TCampos campos;
    separa_campos_linea_planos(linea, ' ', n, campos);
    return campos[1];
  }

  TArchivoTexto& f_;
  const std::string& cabecera_;
  bool hay_lineas_;
  int numero_ = 0;
  std::string linea_;
};

// One block kind for abutments 1 to numero_estribos: `tiene(k)` says whether abutment k has the
// block, `lee(k, lineas)` reads it once its header is in the point file.
void lee_bloques(const std::string& base_obra, const std::string& nombre, std::string& cabecera,
                 int numero_estribos, const std::function<bool(int)>& tiene,
                 const std::function<void(int, LineasBloque&)>& lee) {
  TArchivoTexto f;
  abre_lectura_planos(f, "", archivo_puntos_armadura(base_obra));
  if (!f.abierto()) return;  // abre_lectura_planos told why
  for (int k = 1; k <= estribos_a_leer(numero_estribos); ++k) {
    if (!tiene(k)) continue;
    cabecera = nombre + std::to_string(k);
    escribe_mensaje_menu("leyendo cabecera " + cabecera);
    bool encontrada = false;
    comprueba_cabecera_datos(cabecera, encontrada);
    if (!encontrada) continue;
    // Every abutment's block is looked for from the top of the file: the blocks may come in any
    // order (*ZAPATA_E2 before *ZAPATA_E1).
    f.cierra();
    if (!f.abre_lectura()) {
      informa_error_io_planos(f.nombre());
      break;
    }
    busca_cabecera_planos(cabecera, f);
    LineasBloque lineas(f, cabecera, !f.fin_archivo());
    lee(k, lineas);
  }
  f.cierra();
}

bool siempre(int) { return true; }

// Whether the body of an abutment has a wall (closed bodies), a bearing beam (open bodies and EFL)
// or columns (open bodies): the blocks of an element the body lacks are not looked for, so that a
// point file without them draws no "No existe la cabecera" line for them.
bool tiene_muro(const std::string& tipo) { return tipo == "EC1" || tipo == "EC2"; }
bool tiene_cargadero(const std::string& tipo) {
  return tipo == "EAB" || tipo == "SAB" || tipo == "EFL";
}
bool tiene_fuste(const std::string& tipo) { return tipo == "EAB" || tipo == "SAB"; }

// A settings text read as a bar text into `g`; the memo names the field when it does not convert.
bool lee_texto_ajuste(const std::string& texto, const std::string& campo, grupo_barras& g) {
  grupo_barras leido = g;
  if (interpreta_barras(texto, leido)) {
    g = leido;
    return true;
  }
  avisa_dato_armadura(campo, "texto", texto);
  return false;
}

// The bars of one wing block of type `tipo` into `aleta`.
void lee_aleta(const std::string& tipo, TablaFija<grupo_barras, 1, 20>& aleta,
               LineasBloque& lineas) {
  int primero = 0, cuantos = 5;
  if (tipo == "ALE") {
    primero = 1;
  } else if (tipo == "MVL") {
    primero = 6;
  } else if (tipo == "A+M") {
    primero = 11;
    cuantos = 10;
  } else {
    return;
  }
  for (int i = primero; i < primero + cuantos; ++i) lineas.barra(aleta[i]);
}

bool es_tipo_aleta(const std::string& tipo) {
  return tipo == "ALE" || tipo == "MVL" || tipo == "A+M";
}

// The checks of one deck block: typologies (a letter line and 6 group lines an entry) or
// situation entries (one line each).
void comprueba_bloque_letras(const std::string& cabecera, bool tipologias) {
  TArchivoTexto f;
  abre_lectura_planos(f, "", ArchivoDatos);
  if (!f.abierto()) return;  // abre_lectura_planos told why
  busca_cabecera_planos(cabecera, f);
  bool encontrada = false;
  comprueba_cabecera_datos(cabecera, encontrada);
  if (!encontrada) {
    escribe_mensaje_menu(cabecera);
    escribe_mensaje_menu("No EXISTE");
    f.cierra();
    return;
  }
  try {
    const int entradas = f.lee_entero();
    f.salta_linea();
    std::string anterior;
    for (int i = 1; i <= entradas; ++i) {
      // A count past the entries of the file stops at its end.
      if (f.fin_archivo()) break;
      std::string letra;
      if (tipologias) {
        letra = caracter(f.lee_linea(), 1);
        for (int g = 1; g <= 6; ++g) {
          const std::string linea = copia(f.lee_linea(), 1, 25);
          avisa_espacios_intermedios(linea, caracter(linea, posicion(" ", linea) + 1), letra,
                                     cabecera);
        }
      } else {
        const std::string linea = copia(f.lee_linea(), 1, 25);
        letra = caracter(linea, 1);
        const int blanco1 = posicion(" ", linea);
        avisa_espacios_intermedios(linea, caracter(linea, blanco1 + 1), letra, cabecera);
        const int blanco2 = blanco1 > 0 ? posicion_desde(" ", linea, blanco1 + 1) : 0;
        if (blanco2 > 0) {
          avisa_espacios_intermedios(linea, caracter(linea, blanco2 + 1), letra, cabecera);
        }
      }
      if (i == 1) anterior = letra;
      avisa_renglones_letra(cabecera, anterior, letra);
      anterior = letra;
    }
  } catch (const ErrorES& e) {
    // A read error is reported under the header below, as a pending error.
    fija_error_es(e.codigo());
  }
  informa_error_io_planos(cabecera);
  f.cierra();
}

}  // namespace

void lee_armaduras_estribos(const std::string& base_obra, std::string& cabecera,
                            TArmadurasEstribos& armaduras, int numero_estribos,
                            const TAletasEstribos& aletas, const TGeometriaEstribos& geometria) {
  TArchivoTexto f;
  abre_lectura_planos(f, "", archivo_puntos_armadura(base_obra));
  if (f.abierto()) {
    bool encontrada = false;
    comprueba_cabecera_datos(cabecera, encontrada);
    if (encontrada) {
      busca_cabecera_planos(cabecera, f);
      escribe_mensaje_menu("Comienzo de lectura de datos de Armadura" + cabecera);
    }
  }

  for (int k = 1; k <= estribos_a_leer(numero_estribos); ++k) {
    armaduras[k].tipo_estribo = geometria[k].tipo;
    armaduras[k].tipo_cimentacion = geometria[k].cimentacion;
  }
  // The sides of abutment 1 cross: its right-wing block follows wing 1, its left wing 2.
  if (numero_estribos >= 1) {
    armaduras[1].tipo_aleta_derecha = aletas[1].tipo;
    armaduras[1].tipo_aleta_izquierda = aletas[2].tipo;
  }
  if (numero_estribos >= 2) {
    armaduras[2].tipo_aleta_derecha = aletas[4].tipo;
    armaduras[2].tipo_aleta_izquierda = aletas[3].tipo;
  }

  const std::function<void()> lectores[] = {
      [&] { lee_zapata_e(base_obra, cabecera, numero_estribos, armaduras, geometria); },
      [&] { lee_muro_e(base_obra, cabecera, numero_estribos, armaduras); },
      [&] { lee_mensula_e(base_obra, cabecera, numero_estribos, armaduras); },
      [&] { lee_murete_e(base_obra, cabecera, numero_estribos, armaduras); },
      [&] { lee_apoyos_e(base_obra, cabecera, numero_estribos, armaduras); },
      [&] { lee_pilotes_e(base_obra, cabecera, numero_estribos, armaduras, geometria); },
      [&] { lee_cargadero_e(base_obra, cabecera, numero_estribos, armaduras); },
      [&] { lee_fuste_e(base_obra, cabecera, numero_estribos, armaduras); },
      [&] { lee_aleta_derecha_e(base_obra, cabecera, numero_estribos, armaduras); },
      [&] { lee_aleta_izquierda_e(base_obra, cabecera, numero_estribos, armaduras); },
  };
  for (const auto& lector : lectores) {
    lector();
    escribe_mensaje_menu("Lectura concluida");
  }
  f.cierra();
}

void lee_zapata_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                  TArmadurasEstribos& armaduras, const TGeometriaEstribos& geometria) {
  lee_bloques(base_obra, "*ZAPATA_E", cabecera, numero_estribos, siempre,
              [&](int k, LineasBloque& l) {
                if (geometria[k].cimentacion == "DIR") {
                  auto& z = armaduras[k].armadura_zapatas;
                  for (int i = 1; i <= 5; ++i) l.barra(z[i]);
                  return;
                }
                auto& p = armaduras[k].armadura_zapatas_pilotes;
                const std::string& npy = geometria[k].npy;
                const std::string& npz = geometria[k].npz;
                l.barra(p[1]);
                l.numero_entero(p[1].CAPAS);
                l.entero_geometria("npy", npy, p[1].VECES);
                l.barra(p[2]);
                l.numero_entero(p[2].CAPAS);
                l.entero_geometria("npz", npz, p[2].VECES);
                l.barra(p[3]);
                l.barra(p[4]);
                l.entero_geometria("npy", npy, p[3].VECES);
                l.entero_geometria("npz", npz, p[4].VECES);
                l.barra(p[5]);
                std::int32_t cercos = 0;
                if (l.numero_entero(cercos)) p[5].N1 = p[5].N2 = cercos;
                for (int i = 6; i <= 8; ++i) l.barra(p[i]);
              });
  // The transition slab of every abutment, whatever its foundation, from the settings.
  for (int k = 1; k <= estribos_a_leer(numero_estribos); ++k) {
    auto& losa = armaduras[k].armadura_losa_transicion;
    lee_texto_ajuste(AjustesEstribos.losa_longitudinal_superior,
                     "Longitudinal Superior losa de transición", losa[1]);
    lee_texto_ajuste(AjustesEstribos.losa_longitudinal_inferior,
                     "Longitudinal Inferior losa de transición", losa[2]);
    lee_texto_ajuste(AjustesEstribos.losa_transversal, "Transversal losa de transición", losa[3]);
    lee_texto_ajuste(AjustesEstribos.losa_ancla, "Ancla", losa[4]);
  }
}

void lee_muro_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                TArmadurasEstribos& armaduras) {
  lee_bloques(base_obra, "*MURO_E", cabecera, numero_estribos,
              [&](int k) { return tiene_muro(armaduras[k].tipo_estribo); },
              [&](int k, LineasBloque& l) {
                auto& m = armaduras[k].armadura_muro;
                l.barra_doble(m[1], m[2]);
                l.barra_doble(m[3], m[4]);
                double x = 0.0;
                if (l.numero(x)) m[3].L = x;
                for (int i = 5; i <= 9; ++i) l.barra(m[i]);
              });
}

void lee_mensula_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                   TArmadurasEstribos& armaduras) {
  lee_bloques(base_obra, "*MENSULA_LT_E", cabecera, numero_estribos, siempre,
              [&](int k, LineasBloque& l) {
                auto& m = armaduras[k].armadura_mensula;
                l.barra(m[1]);
                l.barra(m[2]);
                if (lee_texto_ajuste(AjustesEstribos.refuerzo_mensula, "Refuerzo Mensula", m[3])) {
                  m[3].VECES = 1;
                }
              });
}

void lee_murete_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                  TArmadurasEstribos& armaduras) {
  lee_bloques(base_obra, "*MURETE_E", cabecera, numero_estribos, siempre,
              [&](int k, LineasBloque& l) {
                l.barra(armaduras[k].armadura_murete[1]);
                l.barra(armaduras[k].armadura_murete[2]);
              });
}

void lee_apoyos_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                  TArmadurasEstribos& armaduras) {
  lee_bloques(base_obra, "*APOYOS_E", cabecera, numero_estribos, siempre,
              [&](int k, LineasBloque& l) {
                auto& a = armaduras[k].armadura_apoyos;
                l.barra(a[1]);
                l.barra(a[2]);
                double x = 0.0;
                if (l.numero(x)) a[1].SEP_V = a[2].SEP_V = x;
              });
}

void lee_pilotes_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                   TArmadurasEstribos& armaduras, const TGeometriaEstribos& geometria) {
  lee_bloques(
      base_obra, "*PILOTES_E", cabecera, numero_estribos,
      [&](int k) { return geometria[k].cimentacion == "PIL"; },
      [&](int k, LineasBloque& l) {
        l.barra(armaduras[k].armadura_pilotes[1]);
        l.barra(armaduras[k].armadura_pilotes[2]);
      });
}

void lee_cargadero_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                     TArmadurasEstribos& armaduras) {
  lee_bloques(base_obra, "*CARGADERO_E", cabecera, numero_estribos,
              [&](int k) { return tiene_cargadero(armaduras[k].tipo_estribo); },
              [&](int k, LineasBloque& l) {
                auto& c = armaduras[k].armadura_cargadero;
                l.barra(c[1]);
                std::int32_t cercos = 0;
                if (l.numero_entero(cercos)) c[1].N1 = c[1].N2 = cercos;
                for (int i = 2; i <= 5; ++i) l.barra(c[i]);
              });
}

void lee_fuste_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                 TArmadurasEstribos& armaduras) {
  lee_bloques(base_obra, "*FUSTE_E", cabecera, numero_estribos,
              [&](int k) { return tiene_fuste(armaduras[k].tipo_estribo); },
              [&](int k, LineasBloque& l) {
                for (int i = 1; i <= 3; ++i) l.barra(armaduras[k].armadura_fuste[i]);
              });
}

void lee_aleta_derecha_e(const std::string& base_obra, std::string& cabecera, int numero_estribos,
                         TArmadurasEstribos& armaduras) {
  lee_bloques(
      base_obra, "*ALETA_DERECHA_E", cabecera, numero_estribos,
      [&](int k) { return es_tipo_aleta(armaduras[k].tipo_aleta_derecha); },
      [&](int k, LineasBloque& l) {
        lee_aleta(armaduras[k].tipo_aleta_derecha, armaduras[k].armadura_aleta_der, l);
      });
}

void lee_aleta_izquierda_e(const std::string& base_obra, std::string& cabecera,
                           int numero_estribos, TArmadurasEstribos& armaduras) {
  lee_bloques(
      base_obra, "*ALETA_IZQUIERDA_E", cabecera, numero_estribos,
      [&](int k) { return es_tipo_aleta(armaduras[k].tipo_aleta_izquierda); },
      [&](int k, LineasBloque& l) {
        lee_aleta(armaduras[k].tipo_aleta_izquierda, armaduras[k].armadura_aleta_izq, l);
      });
}

void comprueba_tipologia_transversal() {
  comprueba_bloque_letras("**TIPOLOGIA_SECCIONES_ARMADURA_PASIVA_TRANSVERSAL", true);
}

void comprueba_situacion_transversal() {
  comprueba_bloque_letras("**SITUACION_SECC_TIPO_ARMADURA_PASIVA_TRANSVERSAL", false);
}

void comprueba_situacion_riostra() {
  comprueba_bloque_letras("**SITUACION_SECC_TIPO_ARMADURA_PASIVA_RIOSTRA", false);
}

void avisa_renglones_letra(const std::string& cabecera, const std::string& letra_anterior,
                           const std::string& letra) {
  if (letra >= "A" && letra <= "Z") return;
  escribe_mensaje_menu(cabecera);
  escribe_mensaje_menu("faltan o sobran renglones después de la letra: " + letra_anterior);
}

void avisa_espacios_intermedios(const std::string& linea, const std::string& tras_blanco,
                                const std::string& letra, const std::string& cabecera) {
  if (tras_blanco != " ") return;
  std::string texto = "Sobran espacios intermedios. Texto: " + copia(linea, 1, 20);
  if (letra != "*") texto += " Letra " + letra;
  escribe_mensaje_menu(cabecera);
  escribe_mensaje_menu(copia(texto, 1, 60));
}

bool interpreta_barras(const std::string& texto, grupo_barras& barras) {
  double valor = 0.0;
  int n1 = 0, d1 = 0, n2 = 0, d2 = 0;
  double s1 = 0.0, s2 = 0.0;
  try {
    interpreta_notacion_armadura(texto, valor, n1, d1, s1, n2, d2, s2);
  } catch (const ErrorConversion&) {
    return false;
  }
  barras.N1 = n1;
  barras.PHI1 = d1;
  barras.S1 = s1;
  barras.N2 = n2;
  barras.PHI2 = d2;
  barras.S2 = s2;
  return true;
}
