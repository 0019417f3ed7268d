// The deck's support, pier and material readers.
//
// Every value is taken from the fields of a whole line (split at blanks), so that a short line
// reads 0 for its missing values and never runs onto the next line; a field that is not a number
// reads 0 and leaves the I/O error 106 pending, which the block's check reports.

#include "drawings/decks/lectura_apoyos_tablero.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "drawings/decks/archivos_tablero.hpp"
#include "drawings/shell/ayudas_planos.hpp"
#include "drawings/shell/menu_planos.hpp"

namespace {

// Fills the support, pier, pier type and material records by walking through blocks of the project
// data file line by line. A block is opened by its header number, read in strict line order and
// closed with a check that reports a pending conversion error. LineaApoyos turns each line into
// numbered fields, and the error it raises stays in shared state until that check. Nothing in a
// block marks where an item starts, so a branch that consumes one line too many or too few shifts
// everything after it. Polygonal pier types continue in a section file of their own.
constexpr int kBloqueApoyosDefinitivosApoyos = 4;
constexpr int kBloqueMaterialesApoyos = 5;
constexpr int kBloquePretensadoApoyos = 3;
constexpr int kBloqueDefinicionPilasApoyos = 7;
constexpr int kBloquePilasSeccionesTipoApoyos = 8;
constexpr int kBloqueDiametroVainaApoyos = 13;

constexpr int kCodigoFormatoApoyos = 106;

// The fields of one line of numbers.
class LineaApoyos {
 public:
  LineaApoyos() = default;
  // Fields count from 1, so real(1) is the first value of the line.
  explicit LineaApoyos(const std::string& texto) { separa_campos(texto, ' ', n_, campos_); }

  int cuenta() const { return n_; }
  const std::string& campo(int i) const { return campos_[i]; }
  // Field i as a real: 0 past the last field; 0 and the error 106 pending when not a number.
  double real(int i) const {
    // A missing field leaves before the conversion and raises nothing. For the line "12 x",
    // real(1) gives 12, real(2) gives 0 with the error pending, and real(3) gives 0 without one.
    if (i < 1 || i > n_) return 0.0;
    double v = 0.0;
    bool ok = false;
    lee_real_flag(campos_[i], v, ok);
    if (ok) return v;
    fija_error_es(kCodigoFormatoApoyos);
    return 0.0;
  }
  // The same three outcomes as real(), with the integer conversion deciding what counts as a
  // number.
  int entero(int i) const {
    if (i < 1 || i > n_) return 0;
    int v = 0;
    bool ok = false;
    lee_entero_flag(campos_[i], v, ok);
    if (ok) return v;
    fija_error_es(kCodigoFormatoApoyos);
    return 0;
  }

 private:
  int n_ = 0;
  TCampos campos_;
};

// The next line of the file, split (an empty line at the end of the file).
LineaApoyos linea_apoyos(TArchivoTexto& f) { return LineaApoyos(f.lee_linea()); }

// The next line from its character `desde` (0-based) on, split: the reads that skip a fixed
// number of characters first.
LineaApoyos linea_apoyos_desde(TArchivoTexto& f, std::size_t desde) {
  // The line is consumed even when it is too short to hold anything past `desde`, so the file
  // position moves on by one in either case.
  const std::string texto = f.lee_linea();
  // The length test guards substr, which throws when the start lies past the end. With `desde` 36
  // the fields begin at the 37th character.
  return LineaApoyos(texto.size() > desde ? texto.substr(desde) : std::string());
}

// Opens the data file (a failure is reported by the opener: false) and finds the block.
bool abre_bloque_apoyos(TArchivoTexto& f, int bloque) {
  abre_lectura(f, ArchivoDatos);
  if (!f.abierto()) return false;
  // Leaves the file at the first line below the header. The true returned next only means that the
  // file opened: after a missing header the reads that follow meet the end of the file.
  busca_cabecera_tablero_planos(CabecerasTablero[bloque], f);
  return true;
}

// The block's check: any pending I/O error reported under its header, then the file closed.
void cierra_bloque_apoyos(TArchivoTexto& f, int bloque) {
  // Every reader that got true from abre_bloque_apoyos ends here, so that an error raised by its
  // fields is reported under its own block and not under a later one.
  muestra_error_io_tablero(CabecerasTablero[bloque]);
  f.cierra();
}

// The blanks at both ends of a name removed.
std::string nombre_limpio_apoyos(const std::string& texto) {
  const auto a = texto.find_first_not_of(' ');
  // A name of blanks alone ends here, before the positions are subtracted. For "  P1 " the
  // positions are 2 and 3, giving "P1".
  if (a == std::string::npos) return {};
  const auto b = texto.find_last_not_of(' ');
  return texto.substr(a, b - a + 1);
}

// No separator is added, so CarpetaProyecto has to end with one.
std::string carpeta_secciones_apoyos() { return CarpetaProyecto + "secciones"; }
std::string relativo_seccion_apoyos(const std::string& nombre) {
  return "secciones\\" + nombre + ".sec";
}

// The rectangle of sides a (along y) and b (along z) centred at the origin.
void rectangulo_pila_apoyos(double a, double b, TablaFija<double, 1, kMaxPuntosContornoPila>& y,
                            TablaFija<double, 1, kMaxPuntosContornoPila>& z) {
  // The corners go round in order, so points 1 and 3 are opposite. Sides 2 and 1 give (-1, -0.5),
  // (1, -0.5), (1, 0.5), (-1, 0.5).
  y[1] = -a / 2;
  z[1] = -b / 2;
  y[2] = a / 2;
  z[2] = -b / 2;
  y[3] = a / 2;
  z[3] = b / 2;
  y[4] = -a / 2;
  z[4] = b / 2;
}

void escribe_hueco_mayor_apoyos() {
  escribe_mensaje_menu("");
  escribe_mensaje_menu("El aligeramiento de la pila es mayor que la propia secci¢n");
  escribe_mensaje_menu("Revise el archivo de datos");
}

}  // namespace

// Works in three passes: the support lines, then the section type of each pier, then the widths.
// The order matters because a width is looked up by the type found in the second pass.
void lee_apoyos_tablero(int numero_vanos, Reg_ApoyosTablero& apoyos) {
  escribe_mensaje_menu("Leyendo Apoyos");
  const std::string& cabecera = CabecerasTablero[kBloqueApoyosDefinitivosApoyos];
  const int numero_apoyos = numero_vanos + 1;
  // Checked before the loops, since this count indexes the support table: 3 spans give 4 supports.
  comprueba_limite_tablero(cabecera, numero_apoyos, kMaxApoyosTablero);
  apoyos.numero_apoyos = numero_apoyos;

  TArchivoTexto f;
  if (abre_bloque_apoyos(f, kBloqueApoyosDefinitivosApoyos)) {
    for (int i = 1; i <= numero_apoyos; ++i) {
      Reg_ApoyoTablero& a = apoyos.apoyos[i];
      const LineaApoyos l1 = linea_apoyos(f);
      int aparatos = l1.entero(1);
      const int tipo = l1.entero(2);
      comprueba_limite_tablero(cabecera, aparatos, kMaxAparatosApoyo);
      // Nor fewer than none: the section drawings space the bearings by this count.
      comprueba_cuenta_tablero(cabecera, ArchivoDatos,
                               "aparatos de apoyo del apoyo " + std::to_string(i), aparatos, 0,
                               kMaxAparatosApoyo);
      // Starting from zero clears the values that the support's layout does not have, so a record
      // filled before keeps none of them.
      double t1 = 0.0, t2 = 0.0, t3 = 0.0, t4 = 0.0, t5 = 0.0, t6 = 0.0, neta = 0.0;
      int numero_tipo = 0;
      // The type selects the line layout: up to 1 a pad, 2 to 4 a catalogue bearing. From 5 on no
      // further field is read and all these values stay 0.
      if (tipo <= 1) {
        t1 = l1.real(3);
        t2 = l1.real(4);
        t3 = l1.real(5);
        // The net height is a length like the three before it ("45.5" is a pad's).
        neta = l1.real(6);
      } else if (tipo <= 4) {
        numero_tipo = l1.entero(3);
        t4 = l1.real(4);
        t5 = l1.real(5);
        t6 = l1.real(6);
      }
      a.tipo_apoyo = tipo;
      a.numero_tipo = numero_tipo;
      // Lengths are stored as thousandths of the value in the file: 45.5 becomes 0.0455.
      a.altura_neta = neta / 1000.0;
      a.valor1 = t1 / 1000.0;
      a.valor2 = t2 / 1000.0;
      a.valor3 = t3 / 1000.0;
      // Keeps the value as written, undivided and untouched by the substitution made below when it
      // is 0.
      a.valor3_leido = t3;
      a.valor4 = t4 / 1000.0;
      a.valor5 = t5 / 1000.0;
      a.valor6 = t6 / 1000.0;
      // Types from 5 on never read t1, so this sets their bearing count to 0 whatever the line
      // says.
      if (a.valor1 == 0.0 && tipo >= 5) aparatos = 0;
      // A pad given without its third value takes the second one: 300 and 0 store 0.3 in both,
      // while valor3_leido stays 0.
      if (a.valor3 == 0.0) a.valor3 = a.valor2;
      a.numero_aparatos = aparatos;

      // Read even when no bearings are left, because the next support starts on the line after it.
      const LineaApoyos l2 = linea_apoyos(f);
      for (int j = 1; j <= aparatos; ++j) a.posiciones_aparatos[j] = l2.real(j);
      // With a single bearing the second position repeats the first instead of keeping an older
      // value.
      if (aparatos == 1) a.posiciones_aparatos[2] = a.posiciones_aparatos[1];
    }
    cierra_bloque_apoyos(f, kBloqueApoyosDefinitivosApoyos);
  }

  // The section type of each pier: the type of the last shaft of its group (0 without shafts).
  const int pilas = numero_apoyos - 2;
  const std::string& cabecera_pilas = CabecerasTablero[kBloqueDefinicionPilasApoyos];
  // The blocks are created before any reading, so the loops below can use them even if the data
  // file does not open.
  for (int p = 1; p <= pilas; ++p)
    if (!apoyos.bloques_pilas[p])
      apoyos.bloques_pilas[p] = std::make_shared<BloquePilaApoyoTablero>();
  // A single-span deck has two abutments and no piers, so the block is not searched.
  if (pilas >= 1 && abre_bloque_apoyos(f, kBloqueDefinicionPilasApoyos)) {
    f.salta_linea();  // the first abutment's group, with no shafts
    for (int p = 1; p <= pilas; ++p) {
      const int fustes = linea_apoyos(f).entero(1);
      comprueba_limite_tablero(cabecera_pilas, fustes, kMaxFustesPila);
      int tipo = 0;
      // Each shaft overwrites the type, so the last one decides. The loop also has to consume one
      // line per shaft to reach the next group.
      for (int s = 1; s <= fustes; ++s) tipo = linea_apoyos(f).entero(2);
      apoyos.bloques_pilas[p]->tipo_seccion = tipo;
    }
    cierra_bloque_apoyos(f, kBloqueDefinicionPilasApoyos);
  }
  for (int p = 1; p <= pilas; ++p) {
    // Cleared first because the reader returns without touching the width when the type is 0 or
    // the file does not open.
    apoyos.bloques_pilas[p]->ancho = 0.0;
    lee_ancho_pilas_seccion_tipo(*apoyos.bloques_pilas[p]);
  }
  termina_lectura_tablero("Leyendo Apoyos");
}

DisposicionApoyoTablero disposicion_apoyo_tablero(const Reg_ApoyoTablero& apoyo) {
  // Types from 5 on also take this branch, with both widths 0, since lee_apoyos_tablero reads
  // neither value for them.
  if (apoyo.tipo_apoyo > 1) return {true, apoyo.valor5, apoyo.valor6};
  return {false, apoyo.valor2, 0.0};
}

void lee_ancho_pilas_seccion_tipo(BloquePilaApoyoTablero& pila) {
  // The definitions vary in length, so type k is reached only by reading through types 1 to k-1 in
  // the layout that lee_pilas_tablero also follows.
  const int k = pila.tipo_seccion;
  if (k <= 0) return;
  TArchivoTexto f;
  if (!abre_bloque_apoyos(f, kBloquePilasSeccionesTipoApoyos)) return;
  // A type past the declared count has no definition: its width stays 0 rather than being
  // taken from the lines of the next block.
  const int tipos = linea_apoyos(f).entero(1);
  double ancho = 0.0;
  // With type 3 and only 2 declared the loop does not run at all and the width stays 0.
  for (int t = 1; t <= k && k <= tipos; ++t) {
    ancho = 0.0;  // each type its own width: a type read short never lends another's
    const int codigo = linea_apoyos(f).entero(1);
    if (codigo == 0) {
      ancho = linea_apoyos(f).real(1);
      const double hueco = linea_apoyos(f).real(1);
      // After the void's diameter comes one line for the outline codes, and a second one only when
      // there is a void.
      f.salta_lineas(hueco != 0.0 ? 2 : 1);
    } else if (codigo == 1) {
      // The second side is the one along z: the line "2 1.5" gives a width of 1.5.
      ancho = linea_apoyos(f).real(2);
      const LineaApoyos h = linea_apoyos(f);
      // One non-zero side is enough for the void's code line to be present, the same test
      // lee_pilas_tablero uses to read it.
      f.salta_lineas(h.real(1) != 0.0 || h.real(2) != 0.0 ? 2 : 1);
    } else if (codigo == 2) {
      const std::string nombre = nombre_limpio_apoyos(f.lee_linea());
      // Tested beforehand because lee_ancho_seccion_pila_sec ends the run when its file does not
      // open.
      if (existe_archivo_tablero(carpeta_secciones_apoyos(), nombre, "sec")) {
        lee_ancho_seccion_pila_sec(ancho, nombre);
      } else {
        borra_memo_menu();
        escribe_mensaje_menu("No existe el archivo " + nombre + ".sec");
      }
      // The type's remaining lines are passed over in both cases, so the types after it read
      // from their own lines.
      f.salta_linea();
    } else {
      continue;  // an unknown layout: nothing more of it can be read
    }
    // A variation code of 2 or more is followed by a line with its value, which has to be passed
    // to reach the next type.
    if (linea_apoyos(f).entero(1) >= 2) f.salta_linea();
  }
  // The loop stops at type k, so the width left is that type's and not one of those crossed on the
  // way.
  pila.ancho = ancho;
  cierra_bloque_apoyos(f, kBloquePilasSeccionesTipoApoyos);
}

void lee_ancho_seccion_pila_sec(double& ancho, const std::string& nombre) {
  TArchivoTexto f;
  abre_lectura_halt_tablero(f, CarpetaProyecto, relativo_seccion_apoyos(nombre));
  f.salta_lineas(4);
  // The point count stands after 36 characters of text on the fifth line, where
  // lee_seccion_pila_sec reads it too.
  const int n = linea_apoyos_desde(f, 36).entero(1);
  ancho = 0.0;
  if (n > 0) {
    f.salta_lineas(4);
    double minimo = 0.0, maximo = 0.0;
    for (int i = 1; i <= n; ++i) {
      const double v = linea_apoyos(f).real(3);
      // The first point sets both extremes, so the initial zeros never take part: values 2 and 5
      // give a width of 3, not 5.
      if (i == 1 || v < minimo) minimo = v;
      if (i == 1 || v > maximo) maximo = v;
    }
    ancho = std::fabs(maximo - minimo);
  }
  muestra_error_io_tablero(nombre + ".sec");
  f.cierra();
}

void lee_pilas_tablero(int numero_vanos, Reg_PilasTablero& pilas, int& numero_tipos,
                       Reg_TiposPila& tipos) {
  escribe_mensaje_menu("Leyendo Pilas");
  const std::string& cabecera = CabecerasTablero[kBloqueDefinicionPilasApoyos];
  const int numero_apoyos = numero_vanos + 1;
  comprueba_limite_tablero(cabecera, numero_apoyos, kMaxApoyosTablero);

  TArchivoTexto f;
  if (abre_bloque_apoyos(f, kBloqueDefinicionPilasApoyos)) {
    // Here the index is the support itself, abutments included, whereas lee_apoyos_tablero numbers
    // the piers from the second support.
    for (int i = 1; i <= numero_apoyos; ++i) {
      if (!pilas[i]) pilas[i] = std::make_shared<PilaTablero>();
      PilaTablero& pila = *pilas[i];
      const int fustes = linea_apoyos(f).entero(1);
      comprueba_limite_tablero(cabecera, fustes, kMaxFustesPila);
      // A negative count is stored as 0, and the shaft loop does not run for it.
      pila.numero_fustes = std::max(fustes, 0);
      for (int s = 1; s <= fustes; ++s) {
        const LineaApoyos l = linea_apoyos(f);
        pila.posiciones_fuste[s] = l.real(1);
        pila.tipos_fuste[s] = l.entero(2);
      }
      // Taken between the first and last shafts listed, so it is the full spread only when they
      // are listed in order: -3, 0 and 3 give 6, and a single shaft gives 0.
      pila.distancia_extremos =
          fustes > 0 ? std::fabs(pila.posiciones_fuste[fustes] - pila.posiciones_fuste[1]) : 0.0;
    }
    cierra_bloque_apoyos(f, kBloqueDefinicionPilasApoyos);
  }

  const std::string& cabecera_tipos = CabecerasTablero[kBloquePilasSeccionesTipoApoyos];
  numero_tipos = 0;
  if (abre_bloque_apoyos(f, kBloquePilasSeccionesTipoApoyos)) {
    const int n = linea_apoyos(f).entero(1);
    comprueba_limite_tablero(cabecera_tipos, n, kMaxTiposPila);
    // The caller gets the count already checked against the table and never below 0.
    numero_tipos = std::max(n, 0);
    for (int t = 1; t <= numero_tipos; ++t) {
      TipoPilaTablero& tp = tipos[t];
      const int codigo = linea_apoyos(f).entero(1);
      tp.tipo = codigo;
      if (codigo == 0) {
        tp.dimension1 = linea_apoyos(f).real(1);
        tp.dimension2 = 0.0;
      } else if (codigo == 1) {
        const LineaApoyos l = linea_apoyos(f);
        tp.dimension1 = l.real(1);
        tp.dimension2 = l.real(2);
        tp.puntos_contorno = 4;
        rectangulo_pila_apoyos(tp.dimension1, tp.dimension2, tp.contorno_y, tp.contorno_z);
      } else if (codigo != 2) {
        escribe_mensaje_menu("El tipo de pila " + std::to_string(codigo) +
                             ":1 no esta\u00a0 definido");
        escribe_mensaje_menu("Los tipos definidos son: 0: fustes circulares");
        escribe_mensaje_menu("                         1: fustes rectangulares");
        escribe_mensaje_menu("                         2: fustes poligonales");
        escribe_mensaje_menu("");
        escribe_mensaje_menu("Revise el archivo de datos");
      }

      if (codigo == 0) {
        tp.dimension1_hueco = linea_apoyos(f).real(1);
        tp.dimension2_hueco = 0.0;
        // Only reports: the reading goes on with the values as they are. Equal diameters pass.
        if (tp.dimension1 < tp.dimension1_hueco) escribe_hueco_mayor_apoyos();
        const int puntos = linea_apoyos(f).entero(1);
        comprueba_limite_tablero(cabecera_tipos, puntos, kMaxCodigosContornoPila);
        // The line holds a count and not the codes: 12 sets codes 1 to 12 to 2.
        for (int j = 1; j <= puntos; ++j) tp.codigos_contorno[j] = 2;
        if (tp.dimension1_hueco != 0.0) {
          const int huecos = linea_apoyos(f).entero(1);
          comprueba_limite_tablero(cabecera_tipos, huecos, kMaxCodigosContornoPila);
          for (int j = 1; j <= huecos; ++j) tp.codigos_hueco[j] = 2;
        }
      } else if (codigo == 1) {
        const LineaApoyos h = linea_apoyos(f);
        tp.dimension1_hueco = h.real(1);
        tp.dimension2_hueco = h.real(2);
        // The void's outline needs both sides, while its code line further down is read when
        // either is non-zero.
        if (tp.dimension1_hueco != 0.0 && tp.dimension2_hueco != 0.0) {
          tp.puntos_hueco = 4;
          rectangulo_pila_apoyos(tp.dimension1_hueco, tp.dimension2_hueco, tp.hueco_y, tp.hueco_z);
        }
        if (tp.dimension1 < tp.dimension1_hueco || tp.dimension2 < tp.dimension2_hueco)
          escribe_hueco_mayor_apoyos();
        const LineaApoyos c = linea_apoyos(f);
        // Two values serve four points, opposite points sharing one: "4 6" gives 4, 6, 4, 6.
        for (int j = 1; j <= 4; ++j) tp.codigos_contorno[j] = c.entero(j % 2 == 1 ? 1 : 2);
        if (tp.dimension1_hueco != 0.0 || tp.dimension2_hueco != 0.0) {
          const LineaApoyos ch = linea_apoyos(f);
          for (int j = 1; j <= 4; ++j) tp.codigos_hueco[j] = ch.entero(j % 2 == 1 ? 1 : 2);
        }
      } else if (codigo == 2) {
        // Only the first eight characters can belong to the name: "PILA01  nota" gives "PILA01".
        const std::string linea = f.lee_linea();
        tp.nombre_seccion =
            nombre_limpio_apoyos(linea.substr(0, std::min<std::size_t>(8, linea.size())));
        if (existe_archivo_tablero(carpeta_secciones_apoyos(), tp.nombre_seccion, "sec"))
          lee_seccion_pila_sec(tp.nombre_seccion, t, tipos);
        else
          muestra_error_ok("No se encuentra el archivo " + tp.nombre_seccion + ".sec");
        // Read whether or not the section file was found, so that the variation code comes from
        // its own line.
        tp.valor_tras_nombre = linea_apoyos(f).real(1);
      }

      tp.codigo_variacion = linea_apoyos(f).entero(1);
      // The extra line exists only for codes from 2 on. Reading it for a lower code would consume
      // the start of the next type.
      tp.valor_variacion = tp.codigo_variacion >= 2 ? linea_apoyos(f).real(1) : 0.0;
    }
    cierra_bloque_apoyos(f, kBloquePilasSeccionesTipoApoyos);
  }
  termina_lectura_tablero("Leyendo Pilas");
}

void lee_seccion_pila_sec(const std::string& nombre, int tipo, Reg_TiposPila& tipos) {
  TArchivoTexto f;
  abre_lectura(f, CarpetaProyecto + relativo_seccion_apoyos(nombre));
  // Leaves before any field is assigned, so the type keeps what it held.
  if (!f.abierto()) return;
  const std::string archivo = nombre + ".sec";
  TipoPilaTablero& tp = tipos[tipo];

  // The section file is read by fixed line offsets, each skip counted from the last line consumed.
  f.salta_lineas(4);
  const int p = linea_apoyos_desde(f, 36).entero(1);
  comprueba_limite_tablero(archivo, p, kMaxPuntosContornoPila);
  tp.puntos_contorno = std::max(p, 0);
  if (p > 0) {
    f.salta_lineas(4);
    for (int i = 1; i <= p; ++i) {
      const LineaApoyos l = linea_apoyos(f);
      // The first field of a point line is not used; y and z are the second and third.
      tp.contorno_y[i] = l.real(2);
      tp.contorno_z[i] = l.real(3);
    }
  }

  // Counted from the last outline point, or from the count line itself when there are no points,
  // since the four lines before the table are skipped only with it.
  f.salta_lineas(3);
  const int q = linea_apoyos_desde(f, 36).entero(1);
  comprueba_limite_tablero(archivo, q, kMaxPuntosContornoPila);
  tp.puntos_hueco = std::max(q, 0);
  if (q > 0) {
    f.salta_lineas(4);
    for (int i = 1; i <= q; ++i) {
      const LineaApoyos l = linea_apoyos(f);
      tp.hueco_y[i] = l.real(2);
      tp.hueco_z[i] = l.real(3);
    }
  }

  if (p > 0) {
    // The codes have a table of their own with its own limit, so the point count is checked again
    // before filling it.
    comprueba_limite_tablero(archivo, p, kMaxCodigosContornoPila);
    f.salta_lineas(6);
    // The first six characters are dropped, and the code is the first field after them.
    for (int i = 1; i <= p; ++i) tp.codigos_contorno[i] = linea_apoyos_desde(f, 6).entero(1);
  }
  if (q > 0) {
    comprueba_limite_tablero(archivo, q, kMaxCodigosContornoPila);
    f.salta_lineas(6);
    for (int i = 1; i <= q; ++i) tp.codigos_hueco[i] = linea_apoyos_desde(f, 6).entero(1);
  }

  f.salta_lineas(7);
  const LineaApoyos v = linea_apoyos(f);
  tp.valor_seccion1 = v.real(1);
  tp.valor_seccion2 = v.real(2);
  tp.valor_seccion3 = v.real(3);
  tp.valor_seccion4 = v.real(4);
  tp.valor_seccion5 = v.real(5);
  muestra_error_io_tablero(archivo);
  f.cierra();
}

void lee_num_tipos_pila(int& numero) {
  // Set first, so a data file that does not open also gives 0.
  numero = 0;
  TArchivoTexto f;
  if (!abre_bloque_apoyos(f, kBloquePilasSeccionesTipoApoyos)) return;
  numero = linea_apoyos(f).entero(1);
  cierra_bloque_apoyos(f, kBloquePilasSeccionesTipoApoyos);
}

// The three blocks are independent: each is opened from the start of the file and closed before
// the next, so their order in the file does not matter.
void lee_materiales_tablero(Reg_MaterialesTablero& m) {
  escribe_mensaje_menu("Leyendo Materiales");
  TArchivoTexto f;
  if (abre_bloque_apoyos(f, kBloqueMaterialesApoyos)) {
    // A block that is not there leaves the record as cleared (its "Falta" report stays).
    if (!f.fin_archivo()) {
      m.resistencia_hormigon = linea_apoyos(f).real(1);
      const LineaApoyos l2 = linea_apoyos(f);
      const LineaApoyos l3 = linea_apoyos(f);
      const LineaApoyos l4 = linea_apoyos(f);
      // The third and fourth fields are stored swapped: "25 1 2 3 4" leaves 1, 3, 2, 4 in values 1
      // to 4 and 25 in entero_material.
      m.valores_material[1] = l2.real(2);
      m.valores_material[2] = l2.real(4);
      m.valores_material[3] = l2.real(3);
      m.valores_material[4] = l2.real(5);
      // Turns a figure based on 100 into tenths of its excess: 115 gives 1.5 and 100 gives 0. A
      // missing field reads 0 and gives -10.
      m.valores_material[5] = (l3.real(1) - 100.0) / 10.0;
      m.valores_material[6] = l3.real(2);
      m.valores_material[7] = l4.real(1);
      m.valores_material[8] = l4.real(2);
      m.entero_material = l2.entero(1);
      m.real_material = l4.real(3) / 1000000.0;
    }
    cierra_bloque_apoyos(f, kBloqueMaterialesApoyos);
  }

  if (abre_bloque_apoyos(f, kBloquePretensadoApoyos)) {
    const std::string& cabecera = CabecerasTablero[kBloquePretensadoApoyos];
    const int familias = linea_apoyos(f).entero(1);
    comprueba_limite_tablero(cabecera, familias, kMaxFamiliasCables);
    f.salta_linea();  // the first family's line A
    for (int i = 1; i <= familias; ++i) {
      const int tramos = linea_apoyos(f).entero(1);
      // Two lines per stretch are passed over to reach the tendon line: 3 stretches skip 6 lines.
      f.salta_lineas(2 * tramos);
      const LineaApoyos c = linea_apoyos(f);
      m.areas_tendon[i] = c.real(3);
      m.numero_tendones[i] = c.entero(4);
      // An area of 140 gives 140 * 7.873 * 0.001 = 1.10222.
      m.pesos_tendon[i] = m.areas_tendon[i] * 7.873 * 0.001;
      // The next family's line A, or after the last family the block's closing line.
      const LineaApoyos cierre = linea_apoyos(f);
      // Each pass overwrites these three, so what remains after the loop comes from the line after
      // the last family. Without families they keep their earlier values.
      m.cierre_valor1 = cierre.real(1);
      m.cierre_valor2 = cierre.real(2);
      m.cierre_valor3 = cierre.real(3);
    }
    cierra_bloque_apoyos(f, kBloquePretensadoApoyos);
  }

  if (abre_bloque_apoyos(f, kBloqueDiametroVainaApoyos)) {
    m.diametro_vaina = linea_apoyos(f).real(1);
    cierra_bloque_apoyos(f, kBloqueDiametroVainaApoyos);
  }
  termina_lectura_tablero("Leyendo Materiales");
}
