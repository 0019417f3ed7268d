// The input listing of a time-dependent model.

#include "vasmo/engine/listado_vmr.hpp"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/lstcondp.hpp"
#include "common/numeros.hpp"
#include "common/texto.hpp"
#include "vasmo/engine/hipotesis_vasmo.hpp"
#include "vasmo/engine/lectura_vmr.hpp"
#include "vasmo/engine/tiempos_vasmo.hpp"
#include "vasmo/engine/utilidades_vasmo.hpp"

namespace {

// Builds the <TituloObra>.DAT listing by echoing the model's global tables as fixed-width text.
// genera_listado_dat drives it: it reads the model, creates the listing with its banner, then
// calls one writer for nodes, bars and section types, and finally loads and writes each load
// hypothesis in turn. The writers share no open stream: each opens the listing for appending, adds
// its block and closes it, so the order of the calls is the order of the text. Values reach them
// through globals such as Nudos, Barras, SeccionesTipo and CargasBarra, which must be filled
// beforehand. Small helpers turn numbers, support stiffnesses and load kinds into columns.
constexpr int kGuiones = 80;
// At two decimals the difference does not show for common angles: π radians gives 179.9996 and
// prints as 180.00.
constexpr double kPiListado = 3.1416;  // the listing's degrees use this value, not π
// Stiffness above which a support direction is listed as fixed. The comparison is strict, so a
// value of exactly 1e29 still counts as elastic.
constexpr double kApoyoFijo = 1e29;

std::string entero(long long n, int ancho) { return alinea_derecha(entero_a_texto(n), ancho); }

std::string fijo(double x, int decimales, int ancho) { return formatea_fijo(x, decimales, ancho); }

// The runtime's real written with a width only: scientific, a blank or the sign, as many
// significant digits as the width leaves (two at least) and four exponent digits. A width too
// small for the value widens the field.
std::string cientifico(double x, int ancho) {
  // Eight characters go to the sign or blank, the decimal point and the six of the exponent. Width
  // 12 thus leaves 4 digits, as in " 3.000E+0005", while width 7 falls back to 2 digits and yields
  // a 10-character field.
  std::string s = formatea_exponente(x, std::max(2, ancho - 8), 4);
  if (!s.empty() && s[0] != '-') s = " " + s;
  return alinea_derecha(s, ancho);
}

double grados(double radianes) { return radianes * 180 / kPiListado; }

// Callers must test f.abierto() afterwards; the writers here return without adding their block
// when the opening failed.
void abre(TArchivoTexto& f, const std::string& nombre) { abre_anadir(f, nombre); }

// Frames the two column heads between dashed rules, after a title set off by empty lines. columnas
// and unidades are written verbatim, so their spacing has to be kept in step by hand with the
// field widths used by the matching row writer.
void cabecera(TArchivoTexto& f, const std::string& titulo, const std::string& columnas,
              const std::string& unidades) {
  f.escribe_linea();
  f.escribe_linea(titulo);
  f.escribe_linea();
  escribe_guiones_vasmo(f, kGuiones);
  f.escribe_linea(columnas);
  f.escribe_linea(unidades);
  escribe_guiones_vasmo(f, kGuiones);
}

char codigo_apoyo(double c) { return c > kApoyoFijo ? 'I' : (c == 0 ? 'L' : 'E'); }

// The support on node q (0 when none).
int apoyo_de_nudo(int q) {
  // Supports are numbered from 1, which is what frees 0 to mean "none". If a node appeared in two
  // supports, the lower-numbered one would be returned.
  const auto& apoyos = std::as_const(Apoyos);
  for (int j = 1; j <= NumApoyos; ++j)
    if (apoyos[j].nudo == q) return j;
  return 0;
}

// The section type of every bar section, in section order.
std::vector<int> tipos_secciones() {
  std::vector<int> tipos;
  // The vector is zero-based while sections count from 1, so the type of section s ends up at
  // index s - 1.
  for (const seccion_barra& s : SeccionesBarra) tipos.push_back(s.tipo);
  return tipos;
}

// Writes one row for the part with its first level at the end, then one row for each further level
// holding only its widths and height. A part with 3 levels takes 3 rows.
void escribe_parte_hormigon(TArchivoTexto& f, int p, const parte_hormigon& parte) {
  std::string l = entero(p, 6) + cientifico(parte.E28, 12) +
                  fijo(parte.retraso_hormigonado, 2, 10) + fijo(parte.ordenada_superior, 2, 10) +
                  entero(parte.niveles, 5);
  // A part without levels still gets its row, but the level tables are not read for it.
  if (parte.niveles >= 1)
    l += fijo(parte.ancho_superior[1], 2, 12) + fijo(parte.ancho_inferior[1], 2, 10) +
         fijo(parte.altura[1], 2, 10);
  f.escribe_linea(l);
  for (int n = 2; n <= parte.niveles; ++n)
    f.escribe_linea(fijo(parte.ancho_superior[n], 2, 54) + fijo(parte.ancho_inferior[n], 2, 10) +
                    fijo(parte.altura[n], 2, 10));
}

// Prints the names of the creep and shrinkage models, the column heads that go with them, and one
// row of creep parameters per concrete part. The two models are selected independently, so any
// pairing of them can be listed.
void escribe_reologia(TArchivoTexto& f, const seccion_tipo& st) {
  f.escribe_linea();
  escribe_guiones_vasmo(f, kGuiones);
  f.escribe_linea("- Características reológicas - ");
  escribe_guiones_vasmo(f, kGuiones);
  // A creep model outside 1 to 3 prints no name here, and further down gets neither parameter
  // heads nor rows.
  switch (ModeloFluencia) {
    case 1:
      f.escribe_linea("modelo fluencia   : ACI       ");
      break;
    case 2:
      f.escribe_linea("modelo fluencia   : CEB-78/EH-91 ");
      break;
    case 3:
      f.escribe_linea("modelo fluencia   : MC-90/EHE    ");
      break;
    default:
      break;
  }
  switch (ModeloRetraccion) {
    case 1:
      f.escribe_linea("modelo retracción : ACI   ");
      break;
    case 2:
      f.escribe_linea(std::string("modelo retracción : ") + "CEB-78/EH-91 ");
      break;
    case 3:
      f.escribe_linea(std::string("modelo retracción : ") + "CEB-90/EHE   ");
      break;
    default:
      break;
  }
  if (ModeloFluencia == 1) {
    f.escribe_linea(" Parte       finf       à         p           c        arid       aire ");
    f.escribe_linea("                                [cm]        [mm]       [%]       [%]  ");
  } else if (ModeloFluencia == 2 || ModeloFluencia == 3) {
    f.escribe_linea(" Parte     t_c         e         fck         hr           ");
    f.escribe_linea("          [días]      [cm]      [MPa]        [%]          ");
  }
  switch (ModeloRetraccion) {
    case 1:
      f.escribe_linea("             er,inf    t_c      dosif  ");
      f.escribe_linea("            [x1000]   [días]   [kg/m3] ");
      break;
    case 2:
      f.escribe_linea("             finf      cono      arid        aire      t_c      dosif  ");
      f.escribe_linea("              [-]      [mm]      [%]          [%]     [días]   [kg/m3] ");
      break;
    case 3:
      f.escribe_linea("            t_c");
      f.escribe_linea("           [días]");
      break;
    default:
      break;
  }
  double humedad = 0.0;
  // Only models 2 and 3 list the humidity, so it is computed just for them, and once before the
  // loop because every part row shows the same value.
  if (ModeloFluencia == 2 || ModeloFluencia == 3) calcula_humedad_media(humedad);
  const auto& composiciones = std::as_const(ComposicionesHormigon);
  for (int p = 1; p <= st.num_partes; ++p) {
    const parte_hormigon& parte = st.partes[p];
    // A composition number outside 1..kMaxComposiciones would index beyond the table, so such a
    // part is listed with the values of a default composition instead.
    const composicion_hormigon c = parte.composicion >= 1 && parte.composicion <= kMaxComposiciones
                                       ? composiciones[parte.composicion]
                                       : composicion_hormigon{};
    if (ModeloFluencia == 1) {
      const double aridos = c.arido_a + c.arido_b;
      // Share of arido_b in the total aggregate, in percent: with arido_a = 1200 and arido_b = 800
      // it is 40.00. The zero test avoids dividing by zero when no aggregate is given.
      const double finos = aridos == 0 ? 0.0 : c.arido_b / aridos * 100;
      f.escribe_linea(entero(p, 6) + fijo(c.fi_u, 2, 11) + fijo(c.alfa2, 2, 10) +
                      fijo(c.asiento, 2, 12) + fijo(finos, 2, 11) + fijo(c.aire, 2, 10));
    } else if (ModeloFluencia == 2 || ModeloFluencia == 3) {
      // The area is taken from the computed properties of the section type and not from the levels
      // printed above, so those properties must already be filled in.
      const double area = std::as_const(st.propiedades)[p][kPropArea];
      // Twice the area over the perimeter: 5000 cm2 and 300 cm give 33.33 cm. A part with no
      // perimeter lists 0 rather than dividing by zero.
      const double e = parte.perimetro == 0 ? 0.0 : 2 * area / parte.perimetro;
      // fck is divided by 10 to suit the MPa column, so a stored 250 prints as 25.00.
      f.escribe_linea(entero(p, 6) + fijo(parte.retraso_hormigonado, 2, 10) + fijo(e, 2, 10) +
                      fijo(c.fck / 10, 2, 11) + fijo(humedad, 2, 12));
    }
  }
  escribe_guiones_vasmo(f, kGuiones);
}

// Lists the concrete parts and their rheology for every section type; the passive and structural
// steel blocks, heads included, appear only when the type has layers or a profile.
void escribe_seccion_tipo(TArchivoTexto& f, int k, const seccion_tipo& st) {
  f.escribe_linea();
  f.escribe_linea();
  f.escribe_linea("Sección tipo nº" + entero_a_texto(k));
  f.escribe_linea("------------------");
  f.escribe_linea();
  f.escribe_linea("- Sección de hormigón - ");
  f.escribe_linea("  Parte      Ec         t_c      ys       n_t     ls         li         h");
  f.escribe_linea("           [kg/cm2]     [días]   [cm]             [cm]       [cm]      [cm]");
  for (int p = 1; p <= st.num_partes; ++p) escribe_parte_hormigon(f, p, st.partes[p]);
  escribe_reologia(f, st);
  if (st.num_capas > 0) {
    f.escribe_linea("- Sección de Acero Pasivo - ");
    f.escribe_linea("  Capa       Es         ts       ys        As    ");
    f.escribe_linea("           [kg/cm2]    [días]    [cm]      [cm2] ");
    for (int c = 1; c <= st.num_capas; ++c) {
      const capa_acero_pasivo& capa = st.capas[c];
      // The modulus belongs to the section type, not to the layer, so the same value is repeated
      // on each row.
      f.escribe_linea(entero(c, 6) + cientifico(st.modulo_acero_pasivo, 12) +
                      fijo(capa.retraso, 2, 10) + fijo(capa.y, 2, 10) + fijo(capa.area, 2, 10));
    }
  }
  if (st.num_perfiles > 0) {
    // A section type holds a single profile, which is why there is no loop and the row is numbered
    // 1.
    const parte_acero_estructural& a = st.perfil;
    f.escribe_linea("- Sección de Acero Estructural - ");
    f.escribe_linea(
        "  Perfil     Ea         ta       yga       Aa       Ia       ya,s       ya,i  ");
    f.escribe_linea(
        "           [kg/cm2]    [días]     [cm]     [cm2]    [cm4]     [cm]       [cm]");
    f.escribe_linea(entero(1, 6) + cientifico(st.modulo_acero_estructural, 12) +
                    fijo(a.retraso, 2, 10) + fijo(a.y, 2, 10) + fijo(a.area, 2, 10) +
                    fijo(a.inercia, 2, 10) + fijo(a.dato5, 2, 10) + fijo(a.dato6, 2, 10));
    f.escribe_linea();
  }
}

// Label and number of values of a bar load kind; an empty label for the kinds not listed.
std::pair<std::string, int> clase_carga(int tipo) {
  // The count tells the caller how many entries of carga_tipo::valores to print. The labels are
  // all padded to 12 characters so that the first value starts in the same column for each kind;
  // keep that length when adding one.
  switch (tipo) {
    case 1:
      return {"def. imp.   ", 3};
    case 2:
      return {"curv. imp.  ", 3};
    case 3:
      return {"unif. z par.", 4};
    case 4:
      return {"unif. Z     ", 2};
    case 5:
      return {"unif. z     ", 2};
    case 6:
      return {"puntual z   ", 3};
    case 8:
      return {"unif. x     ", 2};
    default:
      return {"", 0};
  }
}

// Support changes are not taken from the model tables but read here directly from the hypothesis's
// own input, <TituloObra><n>.HIP. When that cannot be opened, or has no **CAMBIA_APOYO heading,
// nothing is added to the listing.
void escribe_cambios_apoyo(TArchivoTexto& f, int n) {
  TArchivoTexto h;
  abre_lectura_vasmo(h, TituloObra + entero_a_texto(n) + ".HIP");
  if (!h.abierto()) return;
  int encontrado = 0;
  cabecera_vasmo("**CAMBIA_APOYO", h, encontrado);
  // The count is read as a real and truncated, so 2.0 means two changes. Without the heading
  // nothing is read and the count stays 0, which skips the loop.
  const int cambios = encontrado != 0 ? static_cast<int>(trunca(h.lee_real())) : 0;
  if (encontrado != 0) h.salta_linea();
  bool cabeza = false;
  // Each change takes four lines: the node, then Cx, Cy and CTheta on a line of their own. The
  // end-of-file test stops the loop when the count promises more changes than there are.
  for (int i = 1; i <= cambios && !h.fin_archivo(); ++i) {
    const int nudo = h.lee_entero();
    h.salta_linea();
    double c[3];
    for (double& v : c) {
      v = h.lee_real();
      h.salta_linea();
    }
    // The head waits for the first change, so a section with a count of 0 leaves no empty table.
    if (!cabeza) {
      f.escribe_linea();
      f.escribe_linea("Cambio en las condiciones de apoyo:");
      f.escribe_linea("  Nudo           Cx              Cy               CTheta");
      f.escribe_linea("                 [t/m]           [t/m]             [mt/m]");
      cabeza = true;
    }
    // The three values have already been consumed at this point, so a node that is not a support
    // costs one message in the listing and the next change is still read from its proper line.
    if (apoyo_de_nudo(nudo) == 0)
      f.escribe_linea("Error en la entrada de datos al coartar un apoyo.El nudo número " +
                      entero_a_texto(nudo) + " no es un apoyo");
    else
      f.escribe_linea(entero(nudo, 6) + cientifico(c[0], 16) + cientifico(c[1], 16) +
                      cientifico(c[2], 18));
  }
  h.cierra();
}

}  // namespace

void escribe_cabecera_nudos_dat(TArchivoTexto& f) {
  cabecera(f, "DEFINICION DE LOS NUDOS DE LA ESTRUCTURA",
           "  Nudo        x           y      apoyo      Cx          Cy           CTheta",
           "             [m]         [m]    [xyTheta]    [t/m]        [t/m]        [mt/m]");
}

void escribe_cabecera_barras_dat(TArchivoTexto& f) {
  cabecera(f, "DEFINICION DE LAS BARRAS DE LA ESTRUCTURA",
           "  Barra   inicio    fin     L     ang     sec 1  sec 2  sec 3     tiempo",
           "                           [m]     [\u00DF]                           [días]");
}

void escribe_cabecera_barras_propiedades_dat(TArchivoTexto& f) {
  cabecera(f, "DEFINICION DE LAS BARRAS DE LA ESTRUCTURA",
           "  Barra   inicio    fin     L     ang      Ah      Bh      Ih      ycdg  tiempo",
           "                           [m]     [\u00DF]    [m2]    [m3]    [m4]      [m]   [días]");
}

// A node without a support gets only its number and coordinates. Otherwise three letters follow,
// in the order x, y, rotation, and then the stiffnesses themselves: two fixed directions and a
// free rotation read "IIL".
void escribe_nudos_dat(const std::string& nombre) {
  TArchivoTexto f;
  abre(f, nombre);
  if (!f.abierto()) return;
  escribe_cabecera_nudos_dat(f);
  const auto& nudos = std::as_const(Nudos);
  const auto& apoyos = std::as_const(Apoyos);
  for (int i = 1; i <= NumNudos; ++i) {
    std::string l = entero(i, 5) + fijo(nudos[i].x, 5, 12) + fijo(nudos[i].y, 5, 12);
    const int j = apoyo_de_nudo(i);
    if (j != 0) {
      const apoyo_vasmo& a = apoyos[j];
      // The explicit std::string is needed because codigo_apoyo returns a char: added to a bare
      // literal it would move the pointer instead of appending a letter.
      l += std::string("     ") + codigo_apoyo(a.Cx) + codigo_apoyo(a.Cy) + codigo_apoyo(a.CTheta) +
           "   " + cientifico(a.Cx, 7) + "    " + cientifico(a.Cy, 7) + "    " +
           cientifico(a.CTheta, 7);
    }
    f.escribe_linea(l);
  }
  f.escribe_linea();
  f.cierra();
}

void escribe_barras_vasmo_dat(const std::string& nombre) {
  TArchivoTexto f;
  abre(f, nombre);
  if (!f.abierto()) return;
  escribe_cabecera_barras_dat(f);
  const std::vector<int> tipos = tipos_secciones();
  // Returns 0 for a section beyond those stored, so a bar whose sections are absent is still
  // listed.
  auto tipo = [&](int s) { return s <= static_cast<int>(tipos.size()) ? tipos[s - 1] : 0; };
  const auto& barras = std::as_const(Barras);
  for (int i = 1; i <= NumBarras; ++i) {
    const barra& b = barras[i];
    // Bar i owns the three consecutive sections 3i - 2, 3i - 1 and 3i; bar 2, for instance, shows
    // the types of sections 4, 5 and 6.
    f.escribe_linea(entero(i, 5) + entero(b.nudo1, 8) + entero(b.nudo2, 8) +
                    fijo(std::as_const(LongitudBarra)[i], 2, 9) +
                    fijo(grados(std::as_const(AnguloBarra)[i]), 2, 9) + entero(tipo(3 * i - 2), 5) +
                    entero(tipo(3 * i - 1), 7) + entero(tipo(3 * i), 7) + fijo(b.t_ini, 2, 12));
  }
  f.escribe_linea();
  f.cierra();
}

// Lists bars by their section properties instead of their section types, with four rows per bar:
// one for the bar and one for each of its three sections. The bars come from the caller, but
// length and angle are looked up in LongitudBarra and AnguloBarra by the same index, so both must
// use the same numbering.
void escribe_barras_dat(int n, const TablaFija<barra, 1, kMaxBarrasVasmo>& barras,
                        const std::string& nombre) {
  TArchivoTexto f;
  abre(f, nombre);
  if (!f.abierto()) return;
  escribe_cabecera_barras_propiedades_dat(f);
  f.escribe_linea("MÓDULO DE ELASTICIDAD DE REFERENCIA: " + fijo(30000000, 0, 1) + " kN/m2");
  f.escribe_linea("ARTICULACIÓN DE BARRAS (xyTheta) x = Empotramiento");
  f.escribe_linea("                                 * = Articulación");
  f.escribe_linea();
  // One character per direction, '*' where the end is released and 'x' where it is held: false,
  // false, true gives "xx*".
  auto codigos = [](const TablaFija<bool, 1, 3>& a) {
    std::string s;
    for (int d = 1; d <= 3; ++d) s += a[d] ? '*' : 'x';
    return s;
  };
  for (int i = 1; i <= n; ++i) {
    const barra& b = barras[i];
    f.escribe_linea(entero(i, 5) + entero(b.nudo1, 8) + entero(b.nudo2, 8) +
                    fijo(std::as_const(LongitudBarra)[i], 2, 9) +
                    fijo(grados(std::as_const(AnguloBarra)[i]), 2, 9) + std::string(34, ' ') +
                    fijo(b.t_ini, 2, 4));
    for (int j = 1; j <= 3; ++j) {
      // The first property row also carries the release codes of both ends. Its pieces add up to
      // 10 + 3 + 5 + 3 + 21 = 42 characters, the same as the blanks of the other two rows, which
      // keeps the property columns aligned.
      const std::string inicio = j == 1 ? std::string(10, ' ') + codigos(b.articulacion_nudo1) +
                                              std::string(5, ' ') + codigos(b.articulacion_nudo2) +
                                              std::string(21, ' ')
                                        : std::string(42, ' ');
      // Centroid ordinate as first moment over area: Bh = 0.6 m3 and Ah = 1.2 m2 give 0.500 m. A
      // section with zero area shows 0.
      const double ycdg = b.Ah[j] == 0 ? 0.0 : b.Bh[j] / b.Ah[j];
      f.escribe_linea(inicio + fijo(b.Ah[j], 3, 8) + fijo(b.Bh[j], 4, 8) + fijo(b.Ih[j], 4, 8) +
                      fijo(ycdg, 3, 8) + " " + b.nombres[j]);
    }
  }
  f.escribe_linea();
  f.cierra();
}

void escribe_secciones_tipo_dat(const std::string& nombre) {
  TArchivoTexto f;
  abre(f, nombre);
  if (!f.abierto()) return;
  f.escribe_linea();
  f.escribe_linea("DEFINICION DE SECCIONES TIPO");
  int k = 0;
  // Section types are numbered from 1 by their position in SeccionesTipo, the number being
  // advanced before each call.
  for (const seccion_tipo& st : SeccionesTipo) escribe_seccion_tipo(f, ++k, st);
  f.cierra();
}

// Writes the hypothesis whose loads are in memory at the moment; n only selects its time, its
// title and its .HIP input. lee_hipotesis_carga_vmr must therefore have run for the same n just
// before, or another hypothesis's loads would appear under this title.
void escribe_hipotesis_dat(int n) {
  TArchivoTexto f;
  abre(f, TituloObra + ".DAT");
  if (!f.abierto()) return;
  f.escribe_linea();
  f.escribe_linea();
  f.escribe_linea("Hipótesis nº" + entero_a_texto(n) + "   - Tiempo de aplicación: " +
                  fijo(std::as_const(Hipotesis)[n][1], 2, 1) + " días");
  f.escribe_linea("---------------");
  f.escribe_linea(std::as_const(TitulosHipotesis)[n]);
  if (NumCargasNudo > 0) {
    f.escribe_linea();
    f.escribe_linea("Cargas en nudos:");
    f.escribe_linea("  Nudo            H            V            M");
    f.escribe_linea("                  [t]          [t]          [mt]");
    const auto& cargas = std::as_const(CargasNudo);
    for (int i = 1; i <= NumCargasNudo; ++i)
      f.escribe_linea(entero(cargas[i].nudo, 6) + fijo(cargas[i].Fx, 3, 13) +
                      fijo(cargas[i].Fy, 3, 13) + fijo(cargas[i].M, 3, 13));
  }
  if (NumBarrasCargadas > 0) {
    f.escribe_linea();
    f.escribe_linea("Cargas en barras:");
    f.escribe_linea("  barra     tipo             q         ang        a        L");
    f.escribe_linea("                            [t/m]       [\u00DF]      [m]      [m]");
    f.escribe_linea("                            def 1      def 2     def 3");
    const auto& cargas = std::as_const(CargasBarra);
    const auto& tipos = std::as_const(CargasTipo);
    for (int i = 1; i <= NumBarrasCargadas; ++i) {
      const carga_barra& cb = cargas[i];
      for (int j = 1; j <= cb.num_cargas; ++j) {
        // A bar's load entries are indices into CargasTipo, where the kind and the values are
        // held.
        const carga_tipo& ct = tipos[cb.cargas[j]];
        // The bar number is printed on its first load only; blanks of the same width keep later
        // loads in column.
        std::string l = j == 1 ? entero(cb.barra, 6) : std::string(6, ' ');
        const auto [etiqueta, valores] = clase_carga(ct.tipo);
        // A kind that clase_carga does not list has no values, so its row holds just the bar
        // number or the blanks.
        if (valores > 0) {
          l += "     " + etiqueta;
          for (int v = 1; v <= valores; ++v) l += fijo(ct.valores[v], 3, 10);
        }
        f.escribe_linea(l);
      }
    }
  }
  const auto& movimientos = std::as_const(MovimientosApoyos);
  bool cabeza = false;
  for (int a = 1; a <= NumApoyos; ++a)
    for (int d = 1; d <= 3; ++d) {
      // The table is indexed by direction first and support second. Zero movements are left out,
      // and the head is written with the first one that is not zero.
      if (movimientos[d][a] == 0) continue;
      if (!cabeza) {
        f.escribe_linea();
        f.escribe_linea("Descenso de apoyos:");
        f.escribe_linea("  Nudo      Grado de Libertad    desc");
        f.escribe_linea("                                   [m] ");
        cabeza = true;
      }
      f.escribe_linea(entero(std::as_const(Apoyos)[a].nudo, 6) + entero(d, 16) +
                      fijo(movimientos[d][a], 5, 16));
    }
  // Runs while the listing is still open, so the support changes close the block of this
  // hypothesis.
  escribe_cambios_apoyo(f, n);
  f.cierra();
}

void genera_listado_dat() {
  // Has to come first, since every writer below works from the globals that this call fills.
  lee_datos_vmr(TituloObra);
  const std::string nombre = TituloObra + ".DAT";
  {
    TArchivoTexto f;
    // Starts a new listing, so the appending writers add to this run's text alone. The stream is
    // closed inside its own block before they open the same name, and if it cannot be created the
    // whole listing is abandoned.
    crea_archivo_vasmo(f, nombre);
    if (!f.abierto()) return;
    escribe_banner_vasmo(f, TituloTrabajo);
    f.cierra();
  }
  escribe_nudos_dat(nombre);
  escribe_barras_vasmo_dat(nombre);
  escribe_secciones_tipo_dat(nombre);
  {
    TArchivoTexto f;
    abre(f, nombre);
    if (!f.abierto()) return;
    f.escribe_linea();
    f.escribe_linea();
    f.escribe_linea("HIPOTESIS DE CARGA");
    f.cierra();
  }
  for (int n = 1; n <= NumHipotesis; ++n) {
    // Reading and writing alternate because the load tables carry no hypothesis index: each set
    // has to be listed before the next one is read.
    lee_hipotesis_carga_vmr(n, TituloObra);
    escribe_hipotesis_dat(n);
  }
}
