// The composite section reader: the section block, its part lines, the profile table and the
// material values of the deck that each part takes.

#include "bridges/composite/seccion_mixta.hpp"

#include <cmath>
#include <numbers>
#include <string>

#include "bridges/composite/modelo_tablero.hpp"
#include "bridges/composite/partes_registro_mixta.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/bloques_clave.hpp"
#include "common/cp1252.hpp"
#include "common/lectura_numeros.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "common/salida_estado.hpp"
#include "common/texto.hpp"

namespace {

// Turns the part lines of a section block into parte_mixta records. lee_seccion_mixta_tipo finds
// the block and lee_partes_seccion_mixta reads its count line; lee_partes_registro_mixta then runs
// a part reader once per part, checks the measures and derives the slab data of the section.
// Within a part the material number comes first, because the type it sets picks the reader for the
// rest of the line, and the load state is reset last, because it copies the final depth. Material
// strengths and moduli come from the deck model's globals, which must hold their values before a
// section is read.
constexpr const char* kTablaPerfiles = "IH.PER";

// A letter of the part line: blanks before it are skipped; at the end of the line the letter is
// missing and the case stays unset.
char32_t lee_letra_linea(TArchivoTexto& f) {
  // The end of the line is tested before each character, so a missing letter never takes one from
  // the next part's line.
  while (!f.fin_linea()) {
    const std::string c = f.lee_caracter();
    if (c != " " && c != "\t") return primer_caracter_utf8(c);
  }
  return U' ';
}

// The material values of a part, by its material number.
void asigna_material(parte_mixta& p, int material) {
  // "PR" and "AE" get the same steel values; they differ in the type, which later selects the
  // reader and the meaning of the geometric fields.
  switch (material) {
    case 0:
      fija_material_parte_mixta(p, "PR", FyAcero, GammaAcero, ModuloAcero);
      break;
    case 1:
      // The steel modulus goes in as the fallback that the concrete formula returns for a model it
      // does not know.
      fija_material_parte_mixta(p, "HO", FckHormigon, GammaHormigon,
                                calcula_modulo_hormigon_mixta(ModeloEc, FckHormigon, ModuloAcero));
      break;
    case 2:
      fija_material_parte_mixta(p, "AE", FyAcero, GammaAcero, ModuloAcero);
      break;
    case 3:
      fija_material_parte_mixta(p, "RP", FykArmadura, GammaArmadura, ModuloAcero);
      break;
    default:
      // A part of no known material would leave its line half read and the next part would be
      // read from its remains.
      throw ErrorRango("Material de parte de sección mixta fuera de rango: " +
                       entero_a_texto(material));
  }
}

// Needs resistencia and modulo already set by asigna_material, since the strain limits at the end
// are derived from them. The six common fields are read first; the last, the kind, decides how
// many more belong to the plate.
void lee_chapa(parte_mixta& p, TArchivoTexto& f) {
  p.espesor = f.lee_real();
  p.altura = f.lee_real();
  const double grados = f.lee_real();
  p.cota = f.lee_real();
  p.desplazamiento = f.lee_real();
  p.clase = f.lee_entero();
  p.angulo = grados / 180.0 * std::numbers::pi;
  // A horizontal cut through a plate leaning from the vertical is wider than its thickness: 2 cm
  // at 60 degrees gives 2 / 0.5 = 4 cm. At 0 degrees the width is the entered value.
  p.ancho = p.espesor / std::cos(p.angulo);
  switch (p.clase) {
    case 0:
    case 3:
    case 4:
    case 5:
      p.rigidez = "CO";
      p.valor_adicional = 0.0;
      break;
    case 1:
    case 7:
      p.rigidez = "ME";
      p.caso_abolladura = U'b';
      p.valor_adicional = 0.0;
      break;
    case 2:
      p.valor_adicional = f.lee_real();
      p.rigidez = "ME";
      p.caso_abolladura = U'b';
      break;
    case 6:
      p.valor_adicional = f.lee_real();
      // The count is for the whole section and the record holds half of it, so 4 stiffeners
      // multiply the width by 2.
      p.ancho *= p.valor_adicional / 2.0;
      p.rigidez = "CO";
      break;
    case 11:
      p.caso_abolladura = lee_letra_linea(f);
      p.rigidez = "ME";
      p.valor_adicional = 0.0;
      break;
    case 12:
    case 13:
    case 14:
      // The count stands before the letter on the line, so these two reads cannot change places.
      p.valor_adicional = f.lee_real();
      p.caso_abolladura = lee_letra_linea(f);
      p.rigidez = "ME";
      break;
    default:  // 8, 9, 10 and any other kind: nothing more on the line is theirs
      break;
  }
  // Whatever the kind, the line ends here, so the next part starts on its own line.
  f.salta_linea();
  // With fy = 3550 and E = 2100000 the limits are about -0.00203 and 0.0098.
  p.deformacion_limite_compresion = -1.2 * p.resistencia / p.modulo;
  p.deformacion_limite_traccion = 5.8 * p.resistencia / p.modulo;
}

void lee_losa(parte_mixta& p, TArchivoTexto& f) {
  lee_campos_losa_mixta(p, f);
  p.angulo = 0.0;
  p.constante_hormigon_1 = 2.6;
  p.constante_hormigon_2 = 0.65;
}

void lee_armadura(parte_mixta& p, TArchivoTexto& f) {
  p.ancho = f.lee_real();   // area of one bar
  p.altura = f.lee_real();  // number of bars
  p.cota = f.lee_real();
  f.salta_linea();
  p.desplazamiento = 0.0;
  p.angulo = 0.0;
  p.deformacion_limite_compresion = -0.004;
  p.deformacion_limite_traccion = 0.01;
}

void lee_perfil(parte_mixta& p, TArchivoTexto& f) {
  p.clase = f.lee_entero();
  p.valor_adicional = f.lee_real();
  // Takes the whole rest of the line, so the name may contain inner blanks and the file is left at
  // the next part.
  const std::string nombre = quita_blancos_extremos(f.lee_linea());
  p.nombre_perfil = nombre;
  // Kind and profile count must be in the part by now: the lookup uses both to choose the formulas
  // and scale the area.
  lee_perfil_ih(nombre, p);
  p.desplazamiento = 0.0;
  p.angulo = 0.0;
  p.deformacion_limite_compresion = -0.05;
  p.deformacion_limite_traccion = 0.01;
}

}  // namespace

// With fck = 400, model 1 gives 19000 · 20 = 380000 and model 2 gives 14500 · 20 = 290000. The
// fallback returns early, so the steel modulus comes back unrounded.
double calcula_modulo_hormigon_mixta(int modelo, double fck, double modulo_acero) {
  double e = modulo_acero;
  switch (modelo) {
    case 1:
      e = 19000.0 * std::sqrt(fck);
      break;
    case 2:
      e = 14500.0 * std::sqrt(fck);
      break;
    case 3:
      e = 10.0 * 8500.0 * std::cbrt(fck / 10.0 + 8.0);
      break;
    default:
      return modulo_acero;
  }
  return static_cast<double>(redondea_par(e));
}

bool es_capa_armadura(const parte_mixta& parte) { return parte.tipo == "RP"; }

double fondo_parte_mixta(const parte_mixta& parte) {
  return es_capa_armadura(parte) ? parte.cota : parte.cota + parte.altura;
}

// Example with yo = 0, b1..b4 = 200, 20, 50, 30 and e1..e3 = 30, 20, 15: the tapers are 120/15 = 8
// and 30/10 = 3. At y = 10 the width is 200, at y = 18 it is 200 − 8·3 = 176, and at y = 25, with
// 5 cm left to the bottom, 8·5 + 30 + 3·5 = 85.
double ancho_hormigon_mixta(const parte_mixta& p, double y) {
  const double t2 = p.cota + p.e2;
  const double t3 = p.cota + p.e3;
  const bool bajo_t2 = y - t2 > kToleranciaCotaHormigon;
  const bool bajo_t3 = y - t3 > kToleranciaCotaHormigon;
  // If e3 equals e1 this divides by zero, but no depth inside the slab then passes t3 and the
  // value goes unused; the same holds for the haunch when e2 equals e1.
  const double voladizo = (p.b1 - (p.b3 + p.b4)) / (p.e1 - p.e3);  // taper of the cantilever
  const double cartela = (p.b3 - p.b2) / (p.e1 - p.e2);             // taper of the haunch
  if (!bajo_t2 && !bajo_t3) return p.b1;
  if (!bajo_t2) return p.b1 - voladizo * (y - t3);
  if (!bajo_t3) return p.b1 - p.b2 - cartela * (y - t2);
  // Measured up from the slab's bottom, where both tapers vanish and the width is b4.
  const double resto = p.e1 + p.cota - y;
  return voladizo * resto + p.b4 + cartela * resto;
}

std::string quita_blancos_extremos(std::string_view texto) {
  const auto i = texto.find_first_not_of(' ');
  if (i == std::string_view::npos) return {};
  const auto j = texto.find_last_not_of(' ');
  return std::string(texto.substr(i, j - i + 1));
}

double lee_numero_perfil(std::string_view nombre) {
  const std::string recortado = quita_blancos_extremos(nombre);
  double valor = 0.0;
  if (!convierte_real(copia_desde(recortado, 4), valor)) return 0.0;
  return valor;
}

// Marks above n keep their earlier value, so loops over the parts must stop at n_partes.
void activa_partes_iniciales(TablaFija<std::uint8_t, 1, kMaxPartesSeccionMixta>& marcas, int n) {
  for (int i = 1; i <= n; ++i) marcas[i] = 1;
}

std::string ruta_tabla_perfiles_ih() {
  if (existe_fichero(kTablaPerfiles)) return kTablaPerfiles;
  if (!CarpetaPrograma.empty()) {
    std::string en_programa = CarpetaPrograma;
    if (!en_programa.ends_with('\\')) en_programa += '\\';
    en_programa += kTablaPerfiles;
    if (existe_fichero(en_programa)) return en_programa;
  }
  return {};
}

void lee_perfil_ih(const std::string& nombre, parte_mixta& parte) {
  const std::string ruta = ruta_tabla_perfiles_ih();
  if (ruta.empty())
    detiene_con_mensaje("No se encontró el archivo de perfiles " + std::string(kTablaPerfiles) +
                        " (perfil " + nombre + ")");
  TArchivoTexto f;
  f.asigna(ruta);
  if (!f.abre_lectura())
    throw ErrorES(resultado_es(), ruta);
  bool encontrado = false;
  // Every line is compared, name and data lines alike, and the match must be exact, including
  // case. Stopping right after the name leaves the file at its data line.
  while (!f.fin_archivo())
    if (quita_blancos_extremos(f.lee_linea()) == nombre) {
      encontrado = true;
      break;
    }
  if (!encontrado)
    detiene_con_mensaje("No se encontró el perfil " + nombre + " en el archivo " +
                        ruta_pantalla(ruta));
  const std::string linea = f.lee_linea();
  f.cierra();
  int n = 0;
  TCampos campos;
  separa_campos(linea, ' ', n, campos);
  const std::string mensaje = "Error leyendo los datos del perfil " + nombre + " en el archivo " +
                              ruta_pantalla(ruta) + " - linea: " + linea;
  // Six places so that c[1] to c[5] share the numbering of the fields; c[0] is not used.
  double c[6] = {};
  for (int i = 1; i <= 5; ++i) lee_real(campos[i], c[i], mensaje);

  const double numero = lee_numero_perfil(nombre);
  const double cuenta = parte.valor_adicional;
  // Comes after the numbers are converted, so a malformed data line is reported for the other
  // kinds too.
  if (parte.clase != kClasePerfilMitad && parte.clase != kClasePerfilEntero) return;
  parte.b1 = c[1] / 10.0;
  parte.e1 = c[2] / 10.0;
  parte.b2 = c[3] / 10.0;
  // The depth of a profile comes from the table, as its part line has no field for it.
  parte.cota = c[4];
  // A unit height makes ancho · altura equal the area kept in ancho.
  parte.altura = 1.0;
  if (parte.clase == kClasePerfilMitad) {
    // Half the nominal depth, from mm to cm: 300 gives 15, against 30 for a whole profile. A name
    // without a readable number gives 0.
    parte.e2 = numero / 20.0;
    // One halving is for the half profile, the other for the half section: c5 = 149 with 2
    // profiles gives 74.5, and 149 for whole ones.
    parte.ancho = c[5] / 2.0 * cuenta / 2.0;
  } else {
    parte.e2 = numero / 10.0;
    parte.ancho = c[5] * cuenta / 2.0;
  }
}

void lee_parte_seccion_mixta(parte_mixta& parte, TArchivoTexto& f) {
  parte = parte_mixta{};
  asigna_material(parte, f.lee_entero());
  parte.estado = "el";
  if (parte.tipo == "AE") {
    lee_chapa(parte, f);
  } else {
    // Only a provisional kind: lee_perfil replaces it with the one on its line, while slabs and
    // reinforcement keep 0.
    parte.clase = 0;
    parte.rigidez = "CO";
    if (parte.tipo == "HO")
      lee_losa(parte, f);
    else if (parte.tipo == "RP")
      lee_armadura(parte, f);
    else
      lee_perfil(parte, f);
  }
  // Must follow the readers, because the effective limits copy cota, which for a profile is known
  // only after the table lookup.
  inicia_estado_parte_mixta(parte);
}

void inicia_estado_parte_mixta(parte_mixta& parte) {
  parte.axil = 0.0;
  parte.momento = 0.0;
  parte.curvatura_inicial = 0.0;
  parte.deformacion_inicial = 0.0;
  parte.deformacion_referencia = 0.0;
  // Equal limits mean an ineffective zone of no depth, so the part starts fully effective.
  parte.limite_eficaz_inferior = parte.cota;
  parte.limite_eficaz_superior = parte.cota;
}

// Reports only the first measure out of range, in the order of the table below. Kind and angle are
// not among the measures checked.
std::string medida_fuera_de_rango_parte_mixta(const parte_mixta& p, int i,
                                              const std::string& bloque,
                                              const std::string& archivo) {
  // For a reinforcement layer ancho and altura hold a bar area and a bar count, so the message
  // names them that way.
  const struct {
    const char* nombre;
    double valor;
  } medidas[] = {{"espesor", p.espesor},
                 {es_capa_armadura(p) ? "área de una barra" : "ancho", p.ancho},
                 {"b1", p.b1},
                 {"b2", p.b2},
                 {"b3", p.b3},
                 {"b4", p.b4},
                 {es_capa_armadura(p) ? "número de barras" : "canto", p.altura},
                 {"h1", p.e1},
                 {"h2", p.e2},
                 {"h3", p.e3},
                 {"ordenada", p.cota},
                 {"abscisa", p.desplazamiento},
                 {"número de rigidizadores o de perfiles", p.valor_adicional}};
  for (const auto& m : medidas) {
    // Written so that a value that is not a number is out of range too.
    if (std::abs(m.valor) <= kMedidaMaximaSeccionMixta) continue;
    std::string texto = "Medida fuera de rango en la parte " + entero_a_texto(i) +
                        " de la sección: " + m.nombre + " = " + formatea_general_sistema(m.valor) +
                        " (hasta ±" + formatea_general_sistema(kMedidaMaximaSeccionMixta) + ")";
    if (!bloque.empty()) texto += " en el bloque " + bloque;
    return texto + " del fichero " + ruta_pantalla(archivo);
  }
  return {};
}

void lee_partes_registro_mixta(seccion_mixta& seccion, int n, TArchivoTexto& f,
                               const std::string& bloque, LectorParteMixta lee_parte,
                               double factor_losa, DefectoParteMixta defecto) {
  // Checked before the tables are indexed with n. Zero passes and gives a section without parts.
  if (n < 0 || n > kMaxPartesSeccionMixta) lanza_fuera_de_rango(n, 0, kMaxPartesSeccionMixta);
  seccion.n_partes = n;
  activa_partes_iniciales(seccion.activa, n);
  // The loop only ever raises this flag, so it is cleared here for a record that is being reused.
  // ancho_losa_superior is not cleared: without a qualifying slab it keeps its earlier value.
  seccion.tiene_losa_inferior = 0;
  for (int i = 1; i <= n; ++i) {
    parte_mixta& p = seccion.partes[i];
    lee_parte(p, f);
    // Checked straight after each part is read, so its measures reach the slab data only when they
    // are in range.
    const std::string fuera = medida_fuera_de_rango_parte_mixta(p, i, bloque, f.nombre());
    if (!fuera.empty()) detiene_con_mensaje(fuera);
    // Each qualifying slab overwrites the width, so the last one in file order counts.
    if (p.tipo == "HO" && p.b3 > 0.01) seccion.ancho_losa_superior = factor_losa * p.b1;
    if (p.tipo == "HO" && p.cota > 0.1) seccion.tiene_losa_inferior = 1;
    // The extra check is optional; when given, it runs after the general range check and a
    // non-empty text from it ends the request.
    if (defecto == nullptr) continue;
    const std::string mensaje = defecto(p, i);
    if (!mensaje.empty()) detiene_con_mensaje(mensaje);
  }
}

void lee_partes_seccion_mixta(seccion_mixta& seccion, TArchivoTexto& f, const std::string& bloque) {
  const std::string linea = f.lee_linea();
  int n_campos = 0;
  TCampos campos;
  separa_campos(linea, ' ', n_campos, campos);
  // An empty line gives the field "x", which is no number: the request ends with the message.
  int n = 0;
  lee_entero(campos[1], n, "Error leyendo el número de partes dela sección - linea: " + linea);
  // The default is set first and replaced only by a readable second field: "7 1" gives 7 parts and
  // 1 web, "7" alone gives 7 parts and 2 webs. Unlike the part count, an unreadable web count does
  // not stop the reading.
  seccion.n_almas = 2;
  if (n_campos >= 2) {
    int almas = 0;
    bool ok = false;
    lee_entero_flag(campos[2], almas, ok);
    if (ok) seccion.n_almas = almas;
  }
  lee_partes_registro_mixta(seccion, n, f, bloque, lee_parte_seccion_mixta,
                            kFactorAnchoLosaRegistroMixta, /*defecto=*/nullptr);
}

void lee_seccion_mixta_tipo(const std::string& archivo, seccion_mixta& seccion, int n) {
  TArchivoTexto f;
  abre_lectura_zir(f, archivo);
  if (SalidaEstado* barra = salida_estado_principal())
    barra->muestra_estado("Mensaje: Lectura de seccion mixta tipo ");
  // The whole number: sections above 999 have their own blocks.
  const std::string cab = "*SEC_MIX_" + entero_a_texto(n);
  // Has to run before the parts are read, since lee_partes_seccion_mixta starts at the file's
  // current line and expects the part count there.
  cabecera(cab, f, "RUD.LOG");
  lee_partes_seccion_mixta(seccion, f, cab);
  comprueba_lectura_zir(cab, f.nombre());
  f.cierra();
}

void lee_campos_losa_mixta(parte_mixta& p, TArchivoTexto& f) {
  p.b1 = f.lee_real();
  p.b2 = f.lee_real();
  p.b3 = f.lee_real();
  p.b4 = f.lee_real();
  p.e1 = f.lee_real();
  p.e2 = f.lee_real();
  p.e3 = f.lee_real();
  p.cota = f.lee_real();
  p.desplazamiento = f.lee_real();
  f.salta_linea();
  // Width and height repeat b1 and e1 so that code common to all parts, such as fondo_parte_mixta,
  // works for slabs too.
  p.ancho = p.b1;
  p.altura = p.e1;
  p.deformacion_limite_compresion = -0.0035;
  p.deformacion_limite_traccion = 0.02;
}

void fija_material_parte_mixta(parte_mixta& parte, const char* tipo, double resistencia,
                               double gamma, double modulo) {
  parte.tipo = tipo;
  parte.resistencia = resistencia;
  parte.gamma = gamma;
  parte.modulo = modulo;
}
