// Rows of the section files (".sec", ".SEC"): every section file the repository ships, and the
// files each section writer of the suite writes: the crossbeam trapezoid stacks, the precast beam
// outlines, the footings and the pier type sections of the bridge programs, the time-dependent
// model's section types (ST<k>.SEC) and the three stress and strain diagrams of the section
// windows. Each file is read as the handbook reads it (TSeccion::LeeArchivoSec, centred, plate laws
// adjusted to their thickness; a diagram where its writer put it, as the windows read one) and by
// the procedural reader of the older programs (the precast beams also by the section engine's, as
// the beam bridge reads them), and written back by the handbook's writer
// (TSeccion::EscribeSeccionGolt), which names its file after the section's name line: the row's
// file takes that file's bytes.
//
// Each subfolder holds the section files in "Secciones" and the laws they name in "Materiales".

#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/registros_puente.hpp"
#include "common/ruta.hpp"
#include "common/texto.hpp"
#include "formatos/tests/ayuda_ida_vuelta.hpp"
#include "section/cimentacion.hpp"
#include "section/diagramas_seccion.hpp"
#include "section/escritores_zeb.hpp"
#include "section/lectura_seccion.hpp"
#include "section/seccion.hpp"
#include "section/seccion_pila.hpp"
#include "vasmo/engine/exportacion_vasmo.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/modelo_vasmo.hpp"

namespace ida_vuelta {

namespace {

namespace fs = std::filesystem;

const fs::path kMaterialesPrograma = fs::path(RAIZ_FUENTES) / "data" / "Materiales";

// The section of the last reading, which the writer writes back.
TSeccion SeccionLeida;

// The subfolder of a row's file "<subfolder>\Secciones\<name>", and its laws' folder.
std::string carpeta_fila(const std::string& archivo) {
  return carpeta_de_archivo(carpeta_de_archivo(archivo));
}
std::string carpeta_leyes(const std::string& archivo) {
  return carpeta_fila(archivo) + "\\Materiales";
}

// The fields of a part, each named by its kind first, then the part and the reader.
void campos_parte(Campos& c, const parte& p, const std::string& donde) {
  const auto n = [&](const std::string& campo) { return campo + donde; };
  anade(c, n("clase"), static_cast<double>(p.tipo));
  // The secondary kind counts by what the suite makes of it: a web, a tube or neither (the
  // readers take the first letter of the count line's word, "contorno" as much as "NoAlma").
  const char16_t m = p.tipo_secundario;
  anade_texto(c, n("clase secundaria"),
              m == u'A' || m == u'a'   ? "alma"
              : m == u'T' || m == u't' ? "tubo"
                                       : "ninguna");
  anade_texto(c, n("material"), p.material);
  anade_texto(c, n("archivo de material"), p.archivo_material);
  anade_texto(c, n("material extra"), p.material_extra);
  anade_texto(c, n("capa"), p.capa);
  anade(c, n("ley"), p.ley);
  anade(c, n("grupo"), p.grupo);
  anade(c, n("cota superior"), p.ysup);
  anade(c, n("trapecios"), p.num_trapecios);
  for (int i = 1; i <= p.num_trapecios; ++i) {
    const std::string t = " " + std::to_string(i);
    anade(c, n("trapecio ancho superior" + t), p.b_sup[i]);
    anade(c, n("trapecio ancho inferior" + t), p.b_inf[i]);
    anade(c, n("trapecio canto" + t), p.canto[i]);
  }
  // An outline ends where it began: the last points that repeat the first are not counted (the
  // object reader closes an open outline, the procedural readers close every polygon once more).
  int puntos = p.num_puntos;
  if (p.tipo == u'X' || p.tipo == u'H')
    while (puntos >= 2 && p.y[puntos] == p.y[1] && p.z[puntos] == p.z[1]) --puntos;
  anade(c, n("puntos"), puntos);
  anade(c, n("barras"), p.num_barras);
  for (int i = 1; i <= std::max(puntos, p.num_barras) && i <= kMaxPuntos; ++i) {
    anade(c, n("punto y " + std::to_string(i)), p.y[i]);
    anade(c, n("punto z " + std::to_string(i)), p.z[i]);
  }
  anade(c, n("puntos del contorno"), p.num_puntos_contorno);
  anade(c, n("contorno"), p.contorno_y.longitud());
  for (int i = 0; i < p.contorno_y.longitud(); ++i) {
    anade(c, n("contorno y " + std::to_string(i)), p.contorno_y[i]);
    anade(c, n("contorno z " + std::to_string(i)), p.contorno_z[i]);
  }
  anade(c, n("lados interiores"), p.num_lados_interior);
  anade(c, n("centro y"), p.yc);
  anade(c, n("centro z"), p.zc);
  anade(c, n("radio"), p.radio);
  anade(c, n("reducción del radio"), p.reduccion_radio);
  anade(c, n("área del anillo"), p.area_anillo);
  anade(c, n("diámetro"), p.diametro);
  anade(c, n("predeformación"), p.predef_eps);
  anade(c, n("precurvatura"), p.predef_curv);
  anade(c, n("deformación adicional"), p.def_adic_eps);
  anade(c, n("curvatura adicional"), p.def_adic_curv);
  anade(c, n("inactiva"), p.inactiva);
  anade(c, n("color"), p.color);
  anade(c, n("chapa c1"), p.chapa_c1);
  anade(c, n("chapa b1"), p.chapa_b1);
  anade(c, n("chapa c2"), p.chapa_c2);
  anade(c, n("chapa e1"), p.chapa_e1);
  anade(c, n("chapa bt"), p.chapa_bt);
  anade(c, n("chapa eint1"), p.chapa_eint1);
  anade(c, n("chapa ancho libre"), p.chapa_ancho_libre);
  anade(c, n("chapa"), p.es_chapa);
  anade(c, n("chapa compacta"), p.chapa_compacta);
  anade(c, n("ángulo"), p.angulo);
  anade(c, n("factor"), p.factor);
}

// Every field of a section record: head, parts, the closing lines and the links.
void campos_seccion(Campos& c, const seccion& s, const std::string& lector) {
  anade_texto(c, "nombre" + lector, s.nombre);
  anade_texto(c, "tipo" + lector, s.tipo);
  anade(c, "partes" + lector, s.num_partes);
  for (int k = 1; k <= s.num_partes; ++k)
    campos_parte(c, s.partes[k], " (parte " + std::to_string(k) + ")" + lector);
  for (int i = 1; i <= 11; ++i)
    anade(c, "cierre valor " + std::to_string(i) + lector, s.cierre_reales[i]);
  anade(c, "cierre entero" + lector, s.cierre_entero);
  for (int i = 1; i <= 7; ++i)
    anade(c, "cierre opción " + std::to_string(i) + lector, s.cierre_opciones[i]);
  anade(c, "cierre real" + lector, s.cierre_real);
  anade(c, "cercos" + lector, s.num_cercos);
  for (int j = 0; j < s.cercos.longitud(); ++j) {
    const TCerco& k = s.cercos[j];
    const std::string donde = " (cerco " + std::to_string(j + 1) + ")" + lector;
    anade(c, "cerco valor 1" + donde, k.valor_1);
    anade(c, "cerco valor 2" + donde, k.valor_2);
    anade(c, "cerco marca" + donde, k.marca_h);
    for (int i = 0; i < k.lista_1.longitud(); ++i) {
      anade(c, "cerco lista 1 " + std::to_string(i) + donde, k.lista_1[i]);
      anade(c, "cerco lista 2 " + std::to_string(i) + donde, k.lista_2[i]);
    }
    for (int i = 0; i < k.indices.longitud(); ++i)
      anade(c, "cerco índice " + std::to_string(i) + donde, k.indices[i]);
  }
}

// The laws the parts take: name, modulus and strength of each.
void campos_leyes(Campos& c, const seccion& s, const ecuaciones& leyes, const std::string& lector) {
  for (int k = 1; k <= s.num_partes; ++k) {
    const int n = s.partes[k].ley;
    if (n < 1 || n > kMaxLeyes) continue;
    const std::string donde = " (parte " + std::to_string(k) + ")" + lector;
    anade_texto(c, "ley nombre" + donde, leyes[n].nombre);
    anade(c, "ley módulo" + donde, leyes[n].modulo);
    anade(c, "ley resistencia" + donde, leyes[n].resistencia);
  }
}

const std::string kLectorAnteriorSeccion = " (lector de los programas anteriores)";
const std::string kLectorMotorSeccion = " (lector del motor de secciones)";

// `centrar`: as the handbook reads a section it works on; the windows read the diagrams they draw
// where their writer put them.
Campos lee_seccion(const std::string& archivo, bool centrar, bool motor) {
  SeccionLeida = TSeccion();
  TSeccion& s = SeccionLeida;
  s.carpeta_seccion = carpeta_de_archivo(archivo) + "\\";
  s.materiales.carpeta = carpeta_leyes(archivo);
  s.nombre_archivo = nombre_de_archivo(archivo);
  if (!s.LeeArchivoSec(centrar, "", false, true)) return {};
  Campos c;
  campos_seccion(c, s.datos, "");
  campos_leyes(c, s.datos, s.materiales.leyes, "");
  const OrigenPuntos& o = s.origen_puntos;
  anade(c, "origen leído", o.leidos);
  anade(c, "origen archivo invertido", o.archivo_invertido);
  anade(c, "origen invertida", o.invertida);
  anade(c, "origen cota de inversión", o.z_inversion);
  anade(c, "origen desplazamiento y", o.desplazamiento_y);
  anade(c, "origen desplazamiento z", o.desplazamiento_z);
  anade(c, "resistencia de la parte 1", s.resistencia_parte1);
  anade(c, "resistencia de las barras", s.resistencia_barras);
  anade(c, "módulo de referencia", s.modulo_referencia);

  // The procedural readers take the name without its extension.
  const std::string nombre = sin_extension(nombre_de_archivo(archivo));
  const auto otra = std::make_unique<seccion>();
  const auto leyes = std::make_unique<ecuaciones>();
  lee_seccion_y_materiales(carpeta_de_archivo(archivo), carpeta_leyes(archivo), nombre, *otra,
                           *leyes);
  campos_seccion(c, *otra, kLectorAnteriorSeccion);
  campos_leyes(c, *otra, *leyes, kLectorAnteriorSeccion);
  if (!motor) return c;
  *otra = seccion();
  *leyes = ecuaciones();
  lee_seccion_y_materiales_qvdc(carpeta_de_archivo(archivo), carpeta_leyes(archivo), nombre,
                                *otra, *leyes);
  campos_seccion(c, *otra, kLectorMotorSeccion);
  campos_leyes(c, *otra, *leyes, kLectorMotorSeccion);
  return c;
}

void escribe_seccion(const std::string& archivo) {
  TSeccion& s = SeccionLeida;
  s.carpeta_seccion = carpeta_de_archivo(archivo) + "\\";
  s.EscribeSeccionGolt(false, false);
  const fs::path escrito = ruta_host(s.carpeta_seccion + s.datos.nombre + ".SEC");
  const fs::path destino = ruta_host(archivo);
  if (escrito != destino) fs::rename(escrito, destino);
}

void reinicia_secciones() {
  reinicia_lectura_seccion();
  reinicia_lstcondp();
}

using Lector = std::function<Campos(const std::string&)>;

// The row's reading: centred or not; with the section engine's reader where the suite gives it
// the files (the precast beams of the beam bridge); the laws a file names that the program folder
// keeps under another name are first copied into the row's laws folder under the file's name.
Lector lector_seccion(bool centrar, bool motor,
                      std::vector<std::pair<std::string, std::string>> copias = {}) {
  return [copias, centrar, motor](const std::string& archivo) {
    const fs::path leyes = ruta_host(carpeta_leyes(archivo));
    for (const auto& [de, a] : copias)
      fs::copy_file(kMaterialesPrograma / de, leyes / a, fs::copy_options::overwrite_existing);
    return lee_seccion(archivo, centrar, motor);
  };
}

// What the first write may change. The handbook reads a section centred on its centroid, which
// it works out from the points of each reading: the points held (and the move noted to take them
// back) may differ by some 1e-11 m between two readings of the same outline. The handbook's
// writer keeps every other value to 1e-14 of the section's size, which cuts only the
// full-precision rectangles that the time-dependent export gives its steel (17 digits, of a
// section about 1 m deep). In the closing lines it writes the section's own area and second
// moments and the options "1", where the other writers put fixed values that no reader uses.
const std::vector<Tolerancia> kToleranciasSeccion = {
    {"punto ", 1e-9, "centrada en su centro de gravedad"},
    {"contorno ", 1e-9, "centrada en su centro de gravedad"},
    {"centro ", 1e-9, "centrada en su centro de gravedad"},
    {"cota superior", 1e-9, "centrada en su centro de gravedad"},
    {"origen ", 1e-9, "centrada en su centro de gravedad"},
    {"trapecio ", 1e-14, "valores de 17 cifras, a 1e-14 del tamaño de la sección"},
    {"cierre ", std::numeric_limits<double>::infinity(),
     "líneas de cierre: el escritor del prontuario escribe las propiedades de la sección"},
};

// ---- The shipped section files

// The laws of a shipped section file: the "Materiales" folder beside its sections folder or beside
// the folder above it (in any letter case), else the program folder's.
fs::path materiales_de(const fs::path& archivo) {
  fs::path carpeta = archivo.parent_path();
  for (int subida = 0; subida < 2; ++subida, carpeta = carpeta.parent_path())
    for (const fs::directory_entry& e : fs::directory_iterator(carpeta.parent_path()))
      if (e.is_directory() && iguales_sin_mayusculas(e.path().filename().string(), "materiales"))
        return e.path();
  return kMaterialesPrograma;
}

Fila fila_seccion_distribuida(const std::string& ruta) {
  const fs::path raiz(RAIZ_FUENTES);
  const fs::path archivo = raiz / ruta;
  const fs::path leyes = fs::relative(materiales_de(archivo), archivo.parent_path());
  return Fila{.nombre = nombre_fila_de_ruta(ruta.substr(ruta.find('/') + 1)),
              .clase = "sección (.sec) " + ruta,
              .archivo = "Secciones\\" + archivo.filename().string(),
              .origen = ruta,
              .acompanantes = {leyes.generic_string()},
              .lee = lector_seccion(true, false),
              .escribe = escribe_seccion,
              .tolerancias = kToleranciasSeccion,
              .reinicia = reinicia_secciones};
}

// ---- Files of the other section writers, into "<subfolder>\Secciones"

// A crossbeam of twelve trapezoids (two parts, of ten and two) of HA-30, the depths given to the
// millimetre as its writer keeps them.
void produce_riostra(const std::string& archivo) {
  TSeccionPorTrapecios t;
  t.nombre = "Riostra";
  t.num_trapecios = 12;
  for (int k = 1; k <= 12; ++k) {
    t.b_sup[k] = 2.4 - 0.05 * (k - 1);
    t.b_inf[k] = 2.4 - 0.05 * k;
    t.canto[k] = 0.125;
  }
  escribe_secciones_zeb_trapecios(carpeta_fila(archivo), "Rec", t, 30.0);
}

// A precast I-beam 1.25 m deep of HA-35: bottom flange 0.6 x 0.2 with its haunch to a 0.18 web,
// top flange 0.8 wide, levels from the bottom.
void produce_viga_prefabricada(const std::string& archivo) {
  CarpetaProyecto = carpeta_fila(archivo) + "\\";
  tipo_seccion_viga v;
  const double niveles[][2] = {{0.0, 0.6}, {0.2, 0.6}, {0.3, 0.18},
                               {1.05, 0.18}, {1.15, 0.8}, {1.25, 0.8}};
  v.num_niveles = 6;
  for (int i = 1; i <= 6; ++i) {
    v.ordenada[i] = niveles[i - 1][0];
    v.abscisa_1[i] = niveles[i - 1][1];
  }
  escribe_seccion_zeb_viga(nombre_de_archivo(archivo), 'V', v, 35.0);
}

// A footing 3.2 x 2.4 m in plan, 0.9 m deep, of HA-25, its plan centred at (1.5, -0.75).
void produce_zapata(const std::string& archivo) {
  TCimentacion z;
  z.A = 3.2;
  z.B = 2.4;
  z.H = 0.9;
  z.EscribeSeccionZeb(carpeta_fila(archivo), "Zapata", 25.0, 1.5, -0.75);
}

// Pier type sections as the bridge project describes them, HA-30 and B-500-S.
void produce_pila(const std::string& archivo, const seccion_pila& pila, const std::string& nombre) {
  CarpetaProyecto = carpeta_fila(archivo) + "\\";
  TituloObra = nombre;
  seccion s;
  convierte_seccion_pila(pila, s, 300.0, 5100.0);
  escribe_seccion_pila_zeb(s);
}

seccion_pila pila_circular() {
  seccion_pila p;
  p.tipo = 0;
  p.ancho = 1.8;
  p.ancho_interior = 1.1;
  p.num_puntos_exterior = 36;
  p.num_puntos_interior = 24;
  p.diametro_barras = 0.025;
  return p;
}

seccion_pila pila_rectangular_hueca() {
  seccion_pila p;
  p.tipo = 1;
  p.ancho = 4.0;
  p.canto = 2.5;
  p.ancho_interior = 3.2;
  p.canto_interior = 1.7;
  p.barras_exterior[1] = 20;
  p.barras_exterior[2] = 12;
  p.barras_interior[1] = 16;
  p.barras_interior[2] = 9;
  p.diametro_barras = 0.032;
  return p;
}

// The time-dependent example's section type, given also a steel profile and two reinforcing
// layers (cm, cm2, cm4), exported as ST1.SEC. The export names their laws S355 and B500-S, which
// the user puts in the job's laws folder: here the program folder's S-355 and B-500-S.
void produce_seccion_tipo_vasmo(const std::string& archivo) {
  const std::string obra = carpeta_fila(archivo) + "\\";
  reinicia_modelo_vasmo();
  CarpetaVmr = obra;
  NombreVmr = "viga";
  ArchivoVmr = obra + "viga.VMR";
  TituloObra = obra + "viga";
  ASSERT_TRUE(lee_datos_vmr(TituloObra));
  ASSERT_FALSE(SeccionesTipo.empty());
  seccion_tipo& st = SeccionesTipo.front();
  st.num_perfiles = 1;
  st.perfil.y = -60.0;
  st.perfil.area = 150.0;
  st.perfil.inercia = 90000.0;
  st.num_capas = 2;
  st.capas[1].y = -5.0;
  st.capas[1].area = 12.5;
  st.capas[2].y = -95.0;
  st.capas[2].area = 24.54;
  exporta_secciones_tipo_sec(carpeta_fila(archivo));
}

// A section written by hand with a value other than the reader's default in every field it keeps
// and the writer writes back: the name and the type; plate fields (slender, compact, a concrete
// part's values marked "X", values in mm of more than 3 decimals); the secondary words (web,
// tube); factors on a plate and a steel circle; top levels, pre-strains, labels and groups; the
// member's family after the material ("S355 I", "S355 T", any word); a hole, a trapezoid stack, a
// circle, bars and a fibre; coordinates and depths of 14 significant digits; and links. Read as
// kept ("PDef"), so that nothing moves. (A ring and a part without geometry carry a count line
// that the procedural readers do not read: the object reader's rows of section/tests hold them.)
void produce_todos_los_campos(const std::string& archivo) {
  escribe_archivo_completo(
      archivo,
      {"Zeb 3.0", "**SECCION", "Todos los campos \u00E1", "PDef", "7 Número de partes",
       "X 0.0125 10.5-280.125-9.5-15.2505-300-0.0001-B otra palabra",
       "5 Alma 0.85",
       "-0.15 0", "-0.15 0.0152505", "0.15 0.0152505", "0.15 0", "-0.15 0",
       "-0.00012 0.000034 ala|3", "S355 I",
       "X 0.0 0-0-0-250-0-0-X", "4 NoAlma", "-0.5 0.1", "-0.5 0.6", "0.5 0.6",
       "0.5 0.12345678901234", "0.0005 0 losa|2", "HA-30 Losa",
       "H 0.0", "4 contorno", "-0.1 0.3", "0.1 0.3", "0.1 0.4", "-0.1 0.4", "0 0 |2", "HA-30",
       "C 0.0 2-100-2-10-104-0-C", "36 TuboCir 0.5", "0.05", "0.3 0.35", "0 0 tubo|5", "S355 T",
       "T 0.61", "2 NoAlma  Número de Trapecios", "0.4 0.35 0.1", "0.35 0.3 0.2345678901234",
       "0 0 G|7", "HA-30",
       "P 0.0125", "3 NoAlma", "-0.1 0.55", "0 0.55", "0.1 0.55", "0 0 G|4", "B-500-S Z",
       "f 0.001", "1", "0 0.45", "0 0", "HA-30 Pivote",
       "1.0 2.0 3.0 4.0 5.0 6.0 7.0", "2 1 0 1 0 1 0 1 0.05",
       "[CERCOS mm m]", "1", "Valor 1=12", "Valor 2=0.15", "Indices=1,2,7", "Lista 1=0.1,0.25",
       "Lista 2=0.3,0.45", "Marca=H"});
}

// The diagrams of a section of HA-30 0.5 m deep: the strain plane at failure, the concrete stress
// block and the stresses of two reinforcement layers. Their parts name the dummy law "DUMMY",
// which a new project holds as a copy of HA-25 (crea_material_ficticio).
void produce_diagrama(const std::string& archivo, int cual) {
  TSeccion s;
  s.carpeta_seccion = carpeta_de_archivo(archivo) + "\\";
  s.materiales.carpeta = carpeta_leyes(archivo);
  s.materiales.leyes[1].nombre = "HA-30";
  s.materiales.LeeMaterial(1);
  TReales y, z;
  TAlfaNum textos;
  if (cual == 0)
    EscribeSeccionZebPDef(s, "PlDefor", 0.5, 0.18, -0.0035, 0.0062, 0.45, 0.05, 0.0, 0.5, y, z,
                          textos);
  else if (cual == 1)
    EscribeSeccionZebPten(s, "PTENSION", 0.5, 0.18, -0.0035, 25.0, y, z, textos);
  else
    EscribeSeccionZebPtenArmadura(s, "PARMADURA", 0.5, 0.05, 0.05, -347.8, 434.8, y, z, textos);
}

std::vector<Fila> filas_secciones() {
  std::vector<Fila> filas;
  for (const std::string& ruta : archivos_de_datos(".sec"))
    filas.push_back(fila_seccion_distribuida(ruta));
  const auto fila = [&](std::string nombre, std::string clase, std::string archivo,
                        std::function<void(const std::string&)> produce,
                        std::vector<std::string> acompanantes, Lector lee) {
    filas.push_back(Fila{.nombre = std::move(nombre),
                         .clase = std::move(clase),
                         .archivo = "Secciones\\" + std::move(archivo),
                         .acompanantes = std::move(acompanantes),
                         .produce = std::move(produce),
                         .lee = std::move(lee),
                         .escribe = escribe_seccion,
                         .tolerancias = kToleranciasSeccion,
                         .reinicia = reinicia_secciones});
  };
  const std::vector<std::string> leyes = {"data/Materiales"};
  const Lector centrada = lector_seccion(true, false);
  fila("SeccionRiostraTrapecios", "sección de riostra en trapecios", "Riostra.SEC",
       produce_riostra, leyes, centrada);
  fila("SeccionVigaPrefabricada", "sección de viga prefabricada", "VigaI.SEC",
       produce_viga_prefabricada, leyes, lector_seccion(true, true));
  fila("SeccionZapata", "sección de zapata en planta y alzados", "Zapata.SEC", produce_zapata,
       leyes, centrada);
  fila("SeccionPilaCircularHueca", "sección tipo de pila circular hueca", "PilaCircular.SEC",
       [](const std::string& a) { produce_pila(a, pila_circular(), "PilaCircular"); }, leyes,
       centrada);
  fila("SeccionPilaRectangularHueca", "sección tipo de pila rectangular hueca",
       "PilaRectangular.SEC",
       [](const std::string& a) { produce_pila(a, pila_rectangular_hueca(), "PilaRectangular"); },
       leyes, centrada);
  // Kept as read, nothing moves: every field comes back as it was but the closing lines.
  fila("SeccionTodosLosCampos",
       "sección escrita a mano con cada campo fuera de su valor por defecto",
       "Todos.sec", produce_todos_los_campos, leyes,
       lector_seccion(false, false, {{"S-355.MAT", "S355.MAT"}}));
  filas.back().tolerancias = {kToleranciasSeccion.back()};
  fila("SeccionTipoDiferido", "sección tipo exportada del modelo diferido (ST<k>.SEC)",
       "ST1.SEC", produce_seccion_tipo_vasmo,
       {"data/Materiales", "data/ejemplos/vasmo/viga.VMR", "data/ejemplos/vasmo/viga.MTA"},
       lector_seccion(true, false, {{"S-355.MAT", "S355.MAT"}, {"B-500-S.MAT", "B500-S.MAT"}}));
  const auto diagrama = [](int cual) {
    return [cual](const std::string& a) { produce_diagrama(a, cual); };
  };
  const Lector lee_diagrama = lector_seccion(false, false, {{"HA-25.MAT", "DUMMY.MAT"}});
  fila("DiagramaPlanoDeformacion", "diagrama del plano de deformación como sección",
       "PlDefor.sec", diagrama(0), leyes, lee_diagrama);
  fila("DiagramaTensionesHormigon", "diagrama de tensiones del hormigón como sección",
       "PTENSION.sec", diagrama(1), leyes, lee_diagrama);
  fila("DiagramaTensionesArmadura", "diagrama de tensiones de la armadura como sección",
       "PARMADURA.sec", diagrama(2), leyes, lee_diagrama);
  return filas;
}

const RegistroFilasIdaVuelta registro_filas_secciones(filas_secciones());

}  // namespace

}  // namespace ida_vuelta
