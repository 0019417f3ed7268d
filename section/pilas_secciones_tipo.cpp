// Pier type sections, pier definitions and cap-beams of the bridge project data file, with the
// properties of the pier sections. The reader of the type sections also prepares the job: its
// folders, the template material files, the section files of the circular and rectangular types
// and the project file of the sibling section program.

#include "section/pilas_secciones_tipo.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cpa_generales.hpp"
#include "common/errores.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "section/contornos_seccion.hpp"
#include "section/escritores_zeb.hpp"
#include "section/lectura_seccion.hpp"
#include "section/rutinas_seccion.hpp"
#include "section/seccion_pila.hpp"
#include "ui/servicios.hpp"

namespace {

// Turns the pier and cap-beam blocks of a text data file into records, and derives the geometric
// properties of the sections from them. Each reader finds its block by its header and then
// consumes lines in a fixed order, checking a count against its table before filling it, with
// entries numbered from 1. Circular and rectangular types get their contours, bars and properties
// here and are written out as section files; a polygonal type goes the other way, its section file
// being read back into the record. The cap-beam table has to be loaded before the type lines,
// because those refer to it by name. The property functions at the end work on sums over the parts
// of a section, each weighted by its modulus, and on thin-wall or solid torsion formulas.
constexpr double kPi = std::numbers::pi;
// The log named to the halting header search (it logs only through TrazaZir).
const std::string kLogZir = "ZIR.LOG";
// The block headers serve both for the search in the data file and in the messages, so a change of
// wording here also changes which block is found.
const std::string kPilas = "**PILAS_SECCIONES_TIPO";
const std::string kDefinicion = "**DEFINICION_PILAS";
const std::string kCargaderos = "[CARGADERO TIPO PTE VIGAS m]";
// The tail of the messages of the type sections.
const std::string kSP =
    " de pila en **PILAS_SECCIONES_TIPO en lee_pilas_secciones_tipo - Unidad lstleedp";
const std::string kSD = " en **DEFINICION_PILAS en lee_definicion_pilas - Unidad lstleedp";
const std::string kAligeramientoMayor =
    "El aligeramiento de la pila es mayor que la propia sección Revise el archivo de datos";
// Bar diameter of a type whose line gives none.
constexpr double kDiametroBarrasDefecto = 0.025;

std::string num(int k) { return entero_a_texto(k); }

// A count read from the data must fit its table: otherwise the count is reported with the block
// and the reading halts, before anything is written past the table.
void comprueba_cuenta(int valor, int maximo, const std::string& que, const std::string& bloque) {
  // Both ends are allowed. A zero passes, and the loops from 1 to the count then simply do not
  // run; a negative count is refused like one that is too large.
  if (valor >= 0 && valor <= maximo) return;
  detiene_con_mensaje("Número de " + que + " no válido en " + bloque + ": " + num(valor) +
                      " (máximo " + num(maximo) + ")");
}

// The bar diameter of a field: 0.025 when it is missing or is not a number.
double diametro_barras(const std::string& campo) {
  double d = 0.0;
  bool ok = false;
  lee_real_flag(campo, d, ok);
  return ok ? d : kDiametroBarrasDefecto;
}

// Sum over the parts of w_p M_pq(p), w_p the modulus of part p's law over that of part 1's law; a
// hole 'H' turned against the outline that holds it, whichever way its points run.
double momento_homogeneizado(const seccion& sec, const ecuaciones& leyes, int p, int q) {
  if (sec.num_partes < 1) return 0.0;
  // Part 1 is the reference material, so the results are in its terms: with moduli of 30 for part
  // 1 and 200 for a bar part, the bars count 6.67 times. An empty section has to leave before this
  // line, which reads part 1.
  const double e1 = leyes[sec.partes[1].ley].modulo;
  if (e1 == 0.0)
    throw ErrorCalculo("La ley de la primera parte de la sección " + sec.nombre +
                       " no tiene módulo de elasticidad");
  SentidosPartes sentido;
  sentidos_partes(sec, false, sentido);
  double total = 0.0;
  for (int i = 1; i <= sec.num_partes; ++i) {
    const parte& pt = sec.partes[i];
    // Bars are counted by num_barras and outlines by num_puntos; the count tells
    // calcula_momento_parte how many entries of y and z belong to the part.
    const int n = es_barra(pt.tipo) ? pt.num_barras : pt.num_puntos;
    // p is the power of y and q that of z: (0,0) gives the area, (1,0) and (0,1) the first
    // moments, (2,0) and (0,2) the second ones, all about the origin of the coordinates and not
    // about the centroid.
    total += leyes[pt.ley].modulo / e1 * sentido[i] *
             calcula_momento_parte(pt.tipo, n, pt.y, pt.diametro, pt.z, p, q);
  }
  return total;
}

double divide_por_area(double valor, double area, const seccion& sec) {
  // A section without parts has a homogenised area of zero and ends up here, so the error names
  // the section instead of a centroid coming out as infinite or not a number.
  if (area == 0.0) throw ErrorCalculo("La sección " + sec.nombre + " no tiene área");
  return valor / area;
}

// The template material files of the program folder, copied into the project's folders of the
// same names: the persistent situation (HA-25 ... HA-50) and the accidental one (HA-25 ... HA-40),
// both with their steels and the pivot fibre's law.
void copia_plantillas_materiales() {
  // The program folder is joined with a backslash of its own, while CarpetaProyecto is not: the
  // project folder must already end in its separator, here and wherever else it is used.
  const std::string origen = CarpetaPrograma + "\\Materiales\\";
  const std::string origen_acc = CarpetaPrograma + "\\MaterialesAcc\\";
  const std::string destino = CarpetaProyecto + "Materiales\\";
  const std::string destino_acc = CarpetaProyecto + "MaterialesAcc\\";
  for (int n = 25; n <= 50; n += 5) {
    const std::string nombre = "HA-" + num(n) + ".MAT";
    copia_archivo(origen + nombre, destino + nombre);
  }
  for (int n = 25; n <= 40; n += 5) {
    const std::string nombre = "HA-" + num(n) + ".MAT";
    copia_archivo(origen_acc + nombre, destino_acc + nombre);
  }
  for (int m : {400, 500}) {
    const std::string nombre = "B-" + num(m) + "-S.MAT";
    copia_archivo(origen + nombre, destino + nombre);
    copia_archivo(origen_acc + nombre, destino_acc + nombre);
  }
  copia_archivo(origen + "ficticio.MAT", destino + "ficticio.MAT");
  copia_archivo(origen_acc + "ficticio.MAT", destino_acc + "ficticio.MAT");
}

// Contours of a circular type: `m` points on the circle of diameter `d`, two bars on each side.
void contorno_circular(int m, double d, int& puntos, TablaFija<double, 1, kMaxPuntosSeccionPila>& x,
                       TablaFija<double, 1, kMaxPuntosSeccionPila>& y,
                       TablaFija<std::int32_t, 1, kMaxPuntosSeccionPila>& barras) {
  // The caller must have checked m against the size of the tables, since nothing is checked in the
  // loop. With m = 0 the contour is left without points.
  puntos = m;
  for (int j = 1; j <= m; ++j) {
    calcula_punto_circulo_pila(m, j, x[j], y[j], d);
    barras[j] = 2;
  }
}

// Circular shaft: diameters, outer and inner contours on their circles.
void lee_tipo_circular(TArchivoTexto& f, int k, seccion_pila& p) {
  const std::string tipo = num(k);
  // The lines come in a fixed order: outer diameter, inner diameter, outer bars and, for a hollow
  // shaft only, inner bars. The diameters are kept in the width fields and the depths are set to
  // zero.
  lee_real(separa_linea(f)[1], p.ancho,
           "Error al leer el diámetro exterior del tipo " + tipo + kSP);
  p.canto = 0.0;
  lee_real(separa_linea(f)[1], p.ancho_interior,
           "Error al leer el diámetro interior del tipo " + tipo + kSP);
  p.canto_interior = 0.0;
  if (p.ancho < p.ancho_interior) muestra_mensaje(kAligeramientoMayor);

  const TCampos barras = separa_linea(f);
  int m = 0;
  lee_entero(barras[1], m,
             "Error al leer el número de barras longitudinales en el perímetro exterior en el "
             "tipo " +
                 tipo + kSP);
  comprueba_cuenta(m, kMaxPuntosSeccionPila,
                   "barras longitudinales en el perímetro exterior del tipo " + tipo, kPilas);
  p.diametro_barras = diametro_barras(barras[2]);
  contorno_circular(m, p.ancho, p.num_puntos_exterior, p.x_exterior, p.y_exterior,
                    p.barras_exterior);

  // The inner contour is emptied before the early return, so a solid shaft keeps no points or bars
  // from whatever the record held before.
  p.num_puntos_interior = 0;
  p.x_interior.llena(0.0);
  p.y_interior.llena(0.0);
  p.barras_interior.llena(0);
  // A solid shaft has no line for inner bars. Reading one anyway would swallow the shafts line
  // that lee_fustes expects next.
  if (p.ancho_interior == 0.0) return;
  int mi = 0;
  lee_entero(separa_linea(f)[1], mi,
             "Error al leer el número de barras longitudinales en el perímetro interior en el "
             "tipo " +
                 tipo + kSP);
  comprueba_cuenta(mi, kMaxPuntosSeccionPila,
                   "barras longitudinales en el perímetro interior del tipo " + tipo, kPilas);
  contorno_circular(mi, p.ancho_interior, p.num_puntos_interior, p.x_interior, p.y_interior,
                    p.barras_interior);
}

// The four corners of a b x h rectangle about the origin, from (-b/2, -h/2) on.
void esquinas(double b, double h, TablaFija<double, 1, kMaxPuntosSeccionPila>& x,
              TablaFija<double, 1, kMaxPuntosSeccionPila>& y) {
  // The corners run along the width, then the depth, the width and the depth again. The bar counts
  // per face are stored in that same order, so the two must change together.
  const double xs[] = {-b / 2, b / 2, b / 2, -b / 2};
  const double ys[] = {-h / 2, -h / 2, h / 2, h / 2};
  for (int j = 1; j <= 4; ++j) {
    x[j] = xs[j - 1];
    y[j] = ys[j - 1];
  }
}

// Rectangular shaft: sizes, void, bars per face (width, depth, width, depth).
void lee_tipo_rectangular(TArchivoTexto& f, int k, seccion_pila& p) {
  const std::string tipo = num(k);
  TCampos c = separa_linea(f);
  lee_real(c[1], p.ancho, "Error al leer el ancho del tipo " + tipo + kSP);
  lee_real(c[2], p.canto, "Error al leer el canto del tipo " + tipo + kSP);
  p.num_puntos_exterior = 4;
  esquinas(p.ancho, p.canto, p.x_exterior, p.y_exterior);

  c = separa_linea(f);
  lee_real(c[1], p.ancho_interior,
           "Error al leer el ancho del aligeramiento del tipo " + tipo + kSP);
  lee_real(c[2], p.canto_interior,
           "Error al leer el canto del aligeramiento del tipo " + tipo + kSP);
  p.num_puntos_interior = 0;
  p.x_interior.llena(0.0);
  p.y_interior.llena(0.0);
  p.barras_interior.llena(0);
  // The void gets its contour only when both of its sizes are non-zero; otherwise the cleared
  // tables above stand and the inner contour has no points.
  if (p.ancho_interior != 0.0 && p.canto_interior != 0.0) {
    p.num_puntos_interior = 4;
    esquinas(p.ancho_interior, p.canto_interior, p.x_interior, p.y_interior);
  }
  if (p.ancho_interior > p.ancho || p.canto_interior > p.canto) {
    detiene_con_mensaje(kAligeramientoMayor);
  }

  c = separa_linea(f);
  int nb = 0, nh = 0;
  lee_entero(c[1], nb,
             "Error al leer el número de barras longitudinales en el ancho exterior en el tipo " +
                 tipo + kSP);
  lee_entero(c[2], nh,
             "Error al leer el número de barras longitudinales en el canto exterior en el tipo " +
                 tipo + kSP);
  p.diametro_barras = diametro_barras(c[3]);
  // Odd faces take the count of the width and even ones that of the depth: 5 and 3 bars give 5, 3,
  // 5, 3.
  for (int j = 1; j <= 4; ++j) p.barras_exterior[j] = j % 2 == 1 ? nb : nh;

  // The line of inner bars is left unread only when both sizes of the void are zero. One non-zero
  // size is enough for it to be expected, although the inner contour needs both.
  if (p.ancho_interior == 0.0 && p.canto_interior == 0.0) return;
  c = separa_linea(f);
  int nbi = 0, nhi = 0;
  lee_entero(c[1], nbi,
             "Error al leer el número de barras longitudinales en el ancho interior en el tipo " +
                 tipo + kSP);
  lee_entero(c[2], nhi,
             "Error al leer el número de barras longitudinales en el canto interior en el tipo " +
                 tipo + kSP);
  for (int j = 1; j <= 4; ++j) p.barras_interior[j] = j % 2 == 1 ? nbi : nhi;
}

// Polygonal shaft: its section file, asked for while it is missing, then its torsion constant and
// shear widths.
void lee_tipo_poligonal(TArchivoTexto& f, int k, TSeccionesPila& secciones) {
  seccion_pila& p = secciones[k];
  const std::string tipo = num(k);
  // This name replaces the one taken from the type's first line, because it is also the name of
  // the section file looked for below.
  p.nombre = separa_linea(f)[1];
  const std::string carpeta = CarpetaProyecto + "secciones\\";
  // The file is looked for again after every OK, so the user can copy it into the folder while the
  // dialog is open and then go on. Without the file, the only other way out is to abandon the
  // program.
  while (!existe_archivo(carpeta + p.nombre + ".sec")) {
    muestra_mensaje("Sección poligonal en fase de implementacion");
    const int respuesta = ui::servicios().dialogo_mensaje(
        "Antes de seguir, debe Introducir la Pila tipo " + p.nombre +
            " en el Zeb y copiarla al directorio" + carpeta + " - cancelar para salir",
        ui::TipoMensaje::mtError, ui::mbOKCancel);
    // Anything but OK (Cancel, the dialog closed) leaves.
    if (respuesta != ui::mrOk) {
      detiene_con_mensaje("Se abandona el programa...");
    }
  }
  // The contour must be loaded first, because the overall width and depth are measured on the
  // points it leaves in this same record.
  lee_seccion_poligonal_pila(k, secciones);
  calcula_dimensiones_pila_poligonal(k, secciones, p.ancho, p.canto);
  p.ancho_interior = 0.0;
  p.canto_interior = 0.0;
  p.reservado_1 = 0.0;
  p.reservado_2 = 0.0;

  // The torsion constant and the shear widths of a polygon are taken from the data, as
  // calcula_inercia_torsion_pila has formulas for circles and rectangles only.
  const TCampos c = separa_linea(f);
  lee_real(c[1], p.inercia_torsion, "Error al leer la inercia  torsión del tipo " + tipo + kSP);
  lee_real(c[2], p.bw,
           "Error al leer el ancho frente a esfuerzo cortante bw del tipo " + tipo + kSP);
  lee_real(c[3], p.hw,
           "Error al leer el ancho frente a esfuerzo cortante hw del tipo " + tipo + kSP);
}

// The shafts line, with the pier cap when ModoPilas is 1, and the spacing line of several shafts.
void lee_fustes(TArchivoTexto& f, int k, seccion_pila& p) {
  const std::string tipo = num(k);
  const TCampos c = separa_linea(f);
  lee_entero(c[1], p.num_fustes, "Error al leer el número de fustes en el tipo " + tipo + kSP);
  // The cap type and its length are reset for every section. The parameters d1 to d4 are written
  // only for the cap types that read them, so they have a meaning only together with tipo_dintel.
  p.tipo_dintel = 0;
  p.longitud_dintel = 0.0;
  if (ModoPilas == 1 && empieza_por_letra(c[2], 'D', 'd')) {
    int dintel = 0;
    bool ok = false;
    lee_entero_flag(c[3], dintel, ok);
    if (!ok) {
      muestra_mensaje("Error en la definición del tipo de dintel.Se adopta tipo 0=sin dintel");
      dintel = 0;
    }
    p.tipo_dintel = dintel;
    const std::string cab = "Cabecera " + kPilas + ": Error en lectura de ";
    // The fields add up with the type: type 1 reads the length, d1 and d2, type 2 also d3, and
    // type 3 also d4. Any other number is stored as the type without sizes.
    if (dintel >= 1 && dintel <= 3) {
      lee_real(c[4], p.longitud_dintel, cab + "longitud de dintel");
      lee_real(c[5], p.d1, cab + "parámetro d1 de dintel");
      lee_real(c[6], p.d2, cab + "parámetro d2 de dintel");
    }
    if (dintel >= 2 && dintel <= 3) lee_real(c[7], p.d3, cab + "parámetro d3 de dintel");
    if (dintel == 3) lee_real(c[8], p.d4, cab + "parámetro d4 de dintel");
  }
  p.separacion_fustes = 0.0;
  // The spacing line exists only for more than one shaft. With a single shaft the next line
  // already belongs to the following type and must stay unread.
  if (p.num_fustes > 1)
    lee_real(separa_linea(f)[1], p.separacion_fustes,
             "Error al leer la separación entre fustes del tipo " + tipo + kSP);
}

// Properties and section file of a circular or rectangular type.
void escribe_tipo(seccion_pila& p, double fck, double fy) {
  const double d = p.ancho, di = p.ancho_interior;
  const double b = p.ancho, h = p.canto, bi = p.ancho_interior, hi = p.canto_interior;
  if (p.tipo == 0) {
    p.area = kPi / 4.0 * (d * d - di * di);
    // Outer circle minus inner circle, equal about both axes. For diameters 2 and 1 the area is
    // 2.356 and the inertia 0.736.
    p.inercia_y = p.inercia_z = kPi / 64.0 * (std::pow(d, 4) - std::pow(di, 4));
    // One shaft is passed, so the stored torsion constant is that of a single shaft even when the
    // pier has several.
    p.inercia_torsion = calcula_inercia_torsion_pila(0, 1, d, 0.0, di, 0.0);
  } else {
    p.area = b * h - bi * hi;
    // inercia_y takes the cube of the depth and inercia_z that of the width. A solid section 2
    // wide and 1 deep gives 0.167 and 0.667.
    p.inercia_y = (b * h * h * h - bi * hi * hi * hi) / 12.0;
    p.inercia_z = (h * b * b * b - hi * bi * bi * bi) / 12.0;
    p.inercia_torsion = calcula_inercia_torsion_pila(1, 1, b, h, bi, hi);
  }
  seccion sec;
  convierte_seccion_pila(p, sec, fck, fy);
  // The computed area and inertias are put into the section after the conversion and before the
  // writer runs, so they travel with it to the file.
  sec.cierre_reales[1] = p.area;
  sec.cierre_reales[4] = p.inercia_y;
  sec.cierre_reales[5] = p.inercia_z;
  escribe_seccion_pila_zeb(sec);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Pier type sections

void lee_pilas_secciones_tipo(const std::string& archivo, int& n, TSeccionesPila& secciones) {
  TCargaderos cargaderos;
  int num_cargaderos = 0;
  // When the cap-beams are not read the count stays at zero, and every lookup by name further down
  // then returns index 0.
  if (LeeCargaderos == 1) lee_cargaderos_tipo(num_cargaderos, cargaderos);

  // The folders have to exist before the template materials, the project file and the section
  // files are written into them.
  crea_carpeta(BaseObra);
  for (const char* carpeta : {"Secciones", "Materiales", "MaterialesAcc", "Resultados"})
    crea_carpeta(CarpetaProyecto + carpeta);
  resultado_es();

  TablaFija<double, 1, 13> materiales;
  lee_caracteristicas_materiales(materiales);
  const double fck = materiales[5];
  const double fy = materiales[8];
  copia_plantillas_materiales();
  // The project file is first written with no types, before the data block is opened, and again
  // after each type is read.
  escribe_proyecto_zeb_pilas(0, secciones);

  LecturaArchivo l(archivo);
  TArchivoTexto& f = l.f;
  cabecera(kPilas, f, kLogZir);
  lee_entero(separa_linea(f)[1], n,
             "Error al leer el número de tipos de secciones de pilas en " + kPilas +
                 " en lee_pilas_secciones_tipo - Unidad lstleedp");
  comprueba_cuenta(n, kMaxSeccionesPila, "tipos de secciones de pilas", kPilas);

  for (int k = 1; k <= n; ++k) {
    seccion_pila& p = secciones[k];
    std::string nombre = "SeccionTipo_" + num(k);
    TituloObra = nombre;
    int campos = 0;
    const TCampos c = separa_linea(f, campos);
    lee_entero(c[1], p.tipo, "Error al leer el tipo " + num(k) + kSP);
    // Exactly two fields mean a type number and a name, as in "0 PilaA". More than two, as in "1 C
    // 'D1'", can name a cap-beam, and the section then keeps its default name SeccionTipo_k.
    if (campos == 2) TituloObra = nombre = c[2];
    p.con_cargadero = campos > 2 && empieza_por_letra(c[2], 'C', 'c') && empieza_por(c[3], "'");
    p.nombre_cargadero = p.con_cargadero ? extrae_entre_caracteres(c[3], "'", "'") : "";
    // Index 0 stands both for a type without a cap-beam and for a name that is not in the table;
    // con_cargadero tells the two apart.
    p.indice_cargadero =
        p.con_cargadero ? busca_cargadero(num_cargaderos, cargaderos, p.nombre_cargadero) : 0;
    p.nombre = nombre;

    switch (p.tipo) {
      case 0:
        lee_tipo_circular(f, k, p);
        break;
      case 1:
        lee_tipo_rectangular(f, k, p);
        break;
      case 2:
        lee_tipo_poligonal(f, k, secciones);
        break;
      default:
        detiene_con_mensaje("El tipo de pila " + num(p.tipo) + " no está definido " +
                            "Los tipos definidos son: 0: fustes circulares " +
                            "                         1: fustes rectangulares " +
                            "                         2: fustes poligonales " +
                            "Revise el archivo de datos");
    }
    // The shafts lines follow the lines of the shape for every type, so this call has to come
    // after the switch, with each shape reader having consumed exactly its own lines.
    lee_fustes(f, k, p);
    // The full count n is passed on every pass, while the records after k are still as the caller
    // left them; only the last pass works from a table that has been read completely.
    escribe_proyecto_zeb_pilas(n, secciones);
    // A polygonal type already has its section file, the source of its data, so only the two
    // computed shapes are written.
    if (p.tipo == 0 || p.tipo == 1) escribe_tipo(p, fck, fy);
  }
  comprueba_lectura_zir(kPilas, f.nombre());
}

// The record is filled from three readings of the same section: inercia_z is computed from its
// parts and material laws, the contour and its bars come from the text of the file, and the area
// and inercia_y from the line after its "ficticio" header.
void lee_seccion_poligonal_pila(int k, TSeccionesPila& secciones) {
  seccion_pila& p = secciones[k];
  {
    seccion sec;
    ecuaciones leyes;
    lee_seccion_y_materiales(CarpetaProyecto + "secciones", CarpetaProyecto + "materiales",
                             p.nombre, sec, leyes);
    const double a = momento_homogeneizado(sec, leyes, 0, 0);
    const double s = momento_homogeneizado(sec, leyes, 1, 0);
    const double i = momento_homogeneizado(sec, leyes, 2, 0);
    const double yc = divide_por_area(s, a, sec);
    // Moves the second moment from the origin to the centroid. A rectangle from y = 0 to 2 with a
    // depth of 1 has a = 2, s = 2 and i = 2.667, so yc = 1 and the inertia is 0.667.
    p.inercia_z = i - a * yc * yc;
  }

  const std::string ruta = CarpetaProyecto + "secciones\\" + p.nombre + ".sec";
  {
    LecturaArchivo l(ruta);
    TArchivoTexto& f = l.f;
    cabecera("Gen", f, kLogZir);
    // Two lines lie between the header and the one that starts with the number of points; the rest
    // of that line is dropped before the coordinates begin.
    f.salta_linea();
    f.salta_linea();
    const int puntos = f.lee_entero();
    f.salta_linea();
    comprueba_cuenta(puntos, kMaxPuntosSeccionPila,
                     "puntos del contorno exterior de la sección " + ruta, kPilas);
    p.num_puntos_exterior = puntos;
    for (int j = 1; j <= puntos; ++j) {
      p.x_exterior[j] = f.lee_real();
      p.y_exterior[j] = f.lee_real();
      f.salta_linea();
    }
    p.num_puntos_interior = 0;
    // The header search halts when it finds nothing, so the bars block is looked for only if the
    // contour has points to which bars can belong.
    if (puntos > 0) {
      cabecera("**Número de redondos en cada cara del contorno exterior", f, kLogZir);
      for (int j = 1; j <= puntos; ++j) {
        p.barras_exterior[j] = f.lee_entero();
        f.salta_linea();
      }
    }
  }

  // The file is opened afresh, so the search for this header starts from the top and does not
  // depend on where the contour reading stopped.
  LecturaArchivo l(ruta);
  cabecera("ficticio", l.f, kLogZir);
  const TCampos c = separa_linea(l.f);
  lee_real(c[1], p.area, "Error leyendo el área en de la sección " + ruta);
  lee_real(c[2], p.inercia_y, "Error leyendo la Iy en de la sección " + ruta);
}

void calcula_dimensiones_pila_poligonal(int k, const TSeccionesPila& secciones, double& ancho,
                                        double& canto) {
  const seccion_pila& p = secciones[k];
  // A contour without points has no extent.
  if (p.num_puntos_exterior < 1) {
    ancho = canto = 0.0;
    return;
  }
  // The start values lie outside any coordinate of ordinary size, so the first point replaces all
  // four. Without the early return above, an empty contour would come out with a width of -2e10.
  double xmin = 1e10, xmax = -1e10, ymin = 1e10, ymax = -1e10;
  for (int j = 1; j <= p.num_puntos_exterior; ++j) {
    xmin = std::min(xmin, p.x_exterior[j]);
    xmax = std::max(xmax, p.x_exterior[j]);
    ymin = std::min(ymin, p.y_exterior[j]);
    ymax = std::max(ymax, p.y_exterior[j]);
  }
  ancho = xmax - xmin;
  canto = ymax - ymin;
}

void calcula_punto_circulo_pila(int n, int j, double& x, double& y, double diametro) {
  const double r = diametro / 2.0;
  // A circle of no points or no size has every point at its start.
  if (n < 1 || r == 0.0) {
    x = -r;
    y = 0.0;
    return;
  }
  const double arco = kPi * diametro / n;  // the arc between two points
  const double recorrido = (j - 1) * arco;
  const double angulo = recorrido / r;
  // Point 1 lies at (-r, 0) and the next ones go round through positive y. With four points and a
  // diameter of 2 they are (-1, 0), (0, 1), (1, 0) and (0, -1), the opposite turn to that of the
  // rectangle's corners.
  x = -r * std::cos(angulo);
  y = r * std::sin(angulo);
}

// ---------------------------------------------------------------------------------------------
// Cap-beams

int busca_cargadero(int n, const TCargaderos& cargaderos, const std::string& nombre) {
  // Names are compared without regard to the case of ASCII letters. Of two cap-beams with the same
  // name the first one is found, and 0, which is no valid entry, means none.
  const std::string buscado = mayusculas_ascii(nombre);
  for (int i = 1; i <= n; ++i)
    if (mayusculas_ascii(cargaderos[i].nombre) == buscado) return i;
  return 0;
}

void lee_cargaderos_tipo(int& n, TCargaderos& cargaderos) {
  TablaFija<double, 1, 13> materiales;
  lee_caracteristicas_materiales(materiales);
  const double fck = materiales[12] / 10.0;
  const std::string en = " en " + kCargaderos;

  // This reader opens the global ArchivoDatos, not the file name that lee_pilas_secciones_tipo
  // receives.
  LecturaArchivo l(ArchivoDatos);
  TArchivoTexto& f = l.f;
  cabecera(kCargaderos, f, kLogZir);
  int campos = 0;
  TCampos c = separa_linea(f, campos);
  if (campos == 0) muestra_mensaje("Error leyendo el Número de Cargaderos tipo" + en);
  lee_entero(c[1], n, "Error leyendo el Número de Cargaderos tipo" + en);
  comprueba_cuenta(n, kMaxCargaderos, "cargaderos tipo", kCargaderos);

  for (int i = 1; i <= n; ++i) {
    TCargaderoViga& cg = cargaderos[i];
    c = separa_linea(f, campos);
    if (campos < 3) muestra_mensaje("Error leyendo linea del nombre del cargadero" + en);
    cg.nombre = c[1];
    lee_entero(c[2], cg.num_secciones,
               "Error leyendo el Número de Secciones tipo del cargadero" + en);
    lee_entero(c[3], cg.num_trapecios,
               "Error leyendo el Número de Trapecios de las secciones tipo" + en);
    comprueba_cuenta(cg.num_secciones, kMaxSeccionesCargadero,
                     "secciones tipo del cargadero " + cg.nombre, kCargaderos);
    comprueba_cuenta(cg.num_trapecios, kMaxTrapeciosSeccion,
                     "trapecios de las secciones tipo del cargadero " + cg.nombre, kCargaderos);

    for (int s = 1; s <= cg.num_secciones; ++s) {
      c = separa_linea(f, campos);
      if (campos < 3 * cg.num_trapecios)
        muestra_mensaje("Error leyendo la definición de una sección del cargadero" + en);
      TSeccionPorTrapecios& st = cg.secciones[s];
      st.nombre = cg.nombre + "_ST" + num(s);
      st.num_trapecios = cg.num_trapecios;
      // Each trapezium takes three consecutive fields, top width, bottom width and depth: fields 1
      // to 3 for the first, 4 to 6 for the second.
      for (int t = 1; t <= cg.num_trapecios; ++t) {
        lee_real(c[3 * t - 2], st.b_sup[t], "Error leyendo el ancho superior del trapecio" + en);
        lee_real(c[3 * t - 1], st.b_inf[t], "Error leyendo el ancho inferior del trapecio" + en);
        lee_real(c[3 * t], st.canto[t], "Error leyendo el canto del trapecio" + en);
      }
      escribe_secciones_zeb_trapecios(CarpetaProyecto, "Rec", st, fck);
    }

    const std::string posiciones =
        "Error leyendo la definición de la Posición de las Secciones Tipo " + kCargaderos;
    c = separa_linea(f, campos);
    if (campos == 0) muestra_mensaje(posiciones);
    lee_entero(c[1], cg.num_posiciones, posiciones);
    comprueba_cuenta(cg.num_posiciones, kMaxPosicionesCargadero,
                     "posiciones de secciones tipo del cargadero " + cg.nombre, kCargaderos);
    // Each line pairs a position along the cap-beam with the number of the type section there; the
    // two tables share the index j.
    for (int j = 1; j <= cg.num_posiciones; ++j) {
      c = separa_linea(f, campos);
      if (campos < 2)
        muestra_mensaje("Error leyendo el Número de Posiciones de Secciones Tipo el el cargadero" +
                        en);
      lee_real(c[1], cg.posiciones[j], "Error leyendo la Posición de una sección Tipo " + en);
      lee_entero(c[2], cg.tipos_posicion[j], "Error leyendo el Tipo de una  sección" + en);
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Pier definition

void lee_definicion_pilas(const std::string& archivo, TDefinicionesPilas& pilas, int vanos) {
  // There is one support more than there are spans, so 3 spans need 4 definitions in the block and
  // room for 4 in the table.
  const int apoyos = vanos + 1;
  comprueba_cuenta(apoyos, kMaxApoyosPilas, "apoyos", kDefinicion);
  LecturaArchivo l(archivo);
  TArchivoTexto& f = l.f;
  cabecera(kDefinicion, f, kLogZir);
  for (int i = 1; i <= apoyos; ++i) {
    definicion_pila& pila = pilas[i];
    const std::string apoyo = " del apoyo " + num(i) + kSD;
    const TCampos c = separa_linea(f);
    lee_entero(c[1], pila.num_secciones, "Error al leer el número de secciones" + apoyo);
    comprueba_cuenta(pila.num_secciones, kMaxSeccionesDefinicionPila,
                     "secciones del apoyo " + num(i), kDefinicion);
    const bool con_alfa =
        contiene(c[2], "alfa") || contiene(c[2], "ALFA") || contiene(c[2], "Alfa");
    // The four values follow the marker word in fields 3 to 6. A line without the marker sets them
    // to zero, so nothing from an earlier reading remains.
    for (int j = 1; j <= 4; ++j) pila.alfa[j] = con_alfa ? convierte_real_sistema(c[2 + j]) : 0.0;

    for (int j = 1; j <= pila.num_secciones; ++j) {
      const TCampos s = separa_linea(f);
      lee_real(s[1], pila.cota[j], "Error al leer la cota " + num(j) + apoyo);
      lee_entero(s[2], pila.tipo_seccion[j], "Error al leer el tipo " + num(j) + apoyo);
    }
    // The height is the distance between the first and last levels, whichever way they are listed:
    // -12 and 0 give 12. Without sections it is zero, as there is no level to read.
    pila.altura =
        pila.num_secciones > 0 ? std::fabs(pila.cota[pila.num_secciones] - pila.cota[1]) : 0.0;
  }
  comprueba_lectura_zir(kDefinicion, f.nombre());
}

// ---------------------------------------------------------------------------------------------
// Properties

void calcula_propiedades_seccion(const seccion& sec, const ecuaciones& leyes, double& yc,
                                 double& zc, double& area, double& inercia_y, double& inercia_z) {
  const double a = momento_homogeneizado(sec, leyes, 0, 0);
  const double sz = momento_homogeneizado(sec, leyes, 0, 1);
  const double jz = momento_homogeneizado(sec, leyes, 0, 2);
  const double sy = momento_homogeneizado(sec, leyes, 1, 0);
  const double jy = momento_homogeneizado(sec, leyes, 2, 0);
  // The division throws for a zero area before any output has been assigned. If the contours give
  // negative sums, the signs cancel in the quotient and the centroid keeps its true sign.
  zc = divide_por_area(sz, a, sec);
  yc = divide_por_area(sy, a, sec);
  // The parallel-axis term brings the second moments to the centroid. The absolute values here and
  // for the area remove the sign that the running direction of the contours may leave.
  inercia_y = std::fabs(jz - a * zc * zc);
  inercia_z = std::fabs(jy - a * yc * yc);
  area = std::fabs(a);
}

double coeficiente_torsion_rectangulo(double a, double b) {
  // With the longer side first the ratio is at least 1, the lowest value in the table, so the
  // order of the arguments does not matter.
  if (a < b) std::swap(a, b);
  if (b <= 0.0) return 0.333;  // the thin strip
  // Per interval of the ratio a/b (each closed at its top): the lower ratio, the coefficient there
  // and the slope up to the next row. Above 10 the strip's 0.333.
  struct Tramo {
    double desde, valor, pendiente;
  };
  static constexpr Tramo kTabla[] = {{1.0, 0.141, 0.125}, {1.2, 0.166, 0.105}, {1.4, 0.187, 0.085},
                                     {1.6, 0.204, 0.065}, {1.8, 0.217, 0.06},  {2.0, 0.229, 0.04},
                                     {2.5, 0.249, 0.03},  {3.0, 0.264, 0.017}, {4.0, 0.281, 0.01},
                                     {5.0, 0.291, 0.0042}};
  static constexpr double kHasta[] = {1.2, 1.4, 1.6, 1.8, 2.0, 2.5, 3.0, 4.0, 5.0, 10.0};
  const double r = a / b;
  // The first upper limit not below the ratio picks the row, so both tables must keep the same
  // order and length. Sides 3 and 2 give 1.5, the row from 1.4, and 0.187 + 0.085 * 0.1 = 0.1955.
  for (int k = 0; k < 10; ++k)
    if (r <= kHasta[k]) return kTabla[k].valor + kTabla[k].pendiente * (r - kTabla[k].desde);
  return 0.333;
}

double calcula_inercia_torsion_pila(int forma, int fustes, double b, double h, double bi,
                                    double hi) {
  // The constant stays zero for a shape other than 0 or 1 and for walls without a positive
  // thickness, where the thin-wall formula would divide by zero or lose its meaning.
  double j = 0.0;
  if (forma == 0) {
    const double d = b, di = bi;
    const double t = (d - di) / 2.0;
    if (di == 0.0) {
      j = kPi * std::pow(d, 4) / 32.0;
    } else if (t > 0.0) {
      // Bredt: 4 Am^2 / (perimeter / t) on the mean circle.
      const double dm = d - t;
      const double am = kPi * dm * dm / 4.0;
      // For diameters 2 and 1.6 the wall is 0.2 and the mean diameter 1.8, which gives about
      // 0.916; the exact ring formula would give 0.927.
      j = 4.0 * am * am / (kPi * dm / t);
    }
  } else if (forma == 1) {
    // One zero size is enough to treat the rectangle as solid. Sides 1 and 2 give the coefficient
    // 0.229 and a constant of 0.229 * 1 * 2 = 0.458.
    if (bi == 0.0 || hi == 0.0) {
      const double menor = std::min(b, h), mayor = std::max(b, h);
      j = menor > 0.0 ? coeficiente_torsion_rectangulo(mayor, menor) * std::pow(menor, 3) * mayor
                      : 0.0;
    } else {
      // Bredt: 4 Am^2 over the sum of each wall's length over its thickness. The two walls along
      // the depth (length hm) are (b - bi)/2 thick, the two along the width (bm) (h - hi)/2.
      const double tb = (b - bi) / 2.0, th = (h - hi) / 2.0;
      if (tb > 0.0 && th > 0.0) {
        const double bm = b - tb, hm = h - th;
        const double am = bm * hm;
        // The walls come in equal pairs, so the full sum is twice the bracket, and that 2 is
        // already taken out of the 4 above. A 2 x 3 box with walls of 0.3 has am = 4.59 and a
        // constant of about 2.87.
        j = (4.0 * am * am / 2.0) / (hm / tb + bm / th);
      }
    }
  }
  // The shafts are taken as separate bars whose constants add up; their spacing plays no part.
  return j * fustes;
}
