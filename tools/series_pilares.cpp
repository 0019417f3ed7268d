// Column section series: generation from a column list and the design walk.

#include "tools/series_pilares.hpp"

#include <cmath>

#include "common/archivo_texto.hpp"
#include "common/archivos.hpp"
#include "common/avisos.hpp"
#include "common/lectura_numeros.hpp"
#include "common/numeros.hpp"
#include "common/ruta.hpp"
#include "tools/inestabilidad.hpp"

namespace tools {

namespace {

// Text without a quote comes back whole, because find then gives npos and substr runs to the end.
std::string antes_de_comillas(const std::string& texto) { return texto.substr(0, texto.find('"')); }

// Adds a bar part of diameter phi (m) with its bars.
void anade_barras(seccion& s, double phi, std::initializer_list<std::pair<double, double>> barras) {
  // Parts count from 1 and part 1 is the concrete, so the first bar part of a list line lands in
  // slot 2.
  const int n = s.num_partes + 1;
  // The slot may still hold a part of an earlier list line, since the caller only lowers
  // num_partes, so it is cleared before filling.
  s.partes[n] = parte{};
  parte& p = s.partes[n];
  p.tipo = u'P';
  p.diametro = phi;
  p.num_barras = static_cast<int>(barras.size());
  p.num_puntos = p.num_barras;
  // Bar coordinates are stored from index 1, like the parts.
  int i = 0;
  for (const auto& [y, z] : barras) {
    ++i;
    p.y[i] = y;
    p.z[i] = z;
  }
  s.num_partes = n;
}

}  // namespace

void coloca_barras_linea_lista(const std::string& linea, int num_campos, const TCampos& campos,
                               double b, double h, seccion& s) {
  if (num_campos != 10) return;
  const std::string msg_diametro = "Error leyendo el diámetro de la barra. Linea: " + linea;
  const std::string msg_separacion = "Error leyendo la separación de la barra Duo. Linea: " + linea;
  for (int k = 1; k <= 10; ++k) {
    const std::string texto = antes_de_comillas(campos[k]);
    // Fields 5 and 9 are spacings, read together with the diameters in fields 4 and 8, and make no
    // part of their own.
    if (k == 5 || k == 9) continue;
    // The name is replaced, not extended, so nothing of the previous section's name remains: A/B/7
    // becomes A-B-7.
    if (k == 10) {
      int n = 0;
      TCampos partes_nombre;
      separa_campos(texto, '/', n, partes_nombre);
      std::string nombre;
      for (int i = 1; i <= n; ++i) nombre += (i > 1 ? "-" : "") + partes_nombre[i];
      s.nombre = nombre;
      continue;
    }
    double diametro = 0.0;
    lee_real(texto, diametro, msg_diametro);
    // A zero diameter means the layout lacks these bars. No part is added, so the number of bar
    // parts varies from line to line.
    if (diametro == 0.0) continue;
    const double phi = diametro / 1000.0;
    // Distance from the face to the bar centre, in metres: a 20 mm bar gives 0.025 + 0.008 + 0.010
    // = 0.043, and with b = 0.40 the corner bars then stand at y = 0.157 either side of the
    // middle.
    const double c = 0.025 + 0.008 + diametro / 2000.0;
    const double y = b / 2.0 - c;
    double sep = 0.0;
    if (k == 4 || k == 8) {
      lee_real(antes_de_comillas(campos[k + 1]), sep, msg_separacion);
      sep /= 1000.0;
    }
    switch (k) {
      case 1:
        anade_barras(s, phi, {{-y, h - c}, {y, h - c}, {-y, c}, {y, c}});
        break;
      case 2:
        // The offset of 0.05 m runs inwards from the corner position for this diameter: y = 0.157
        // gives bars at 0.107 either side.
        anade_barras(s, phi,
                     {{-(y - 0.05), h - c}, {y - 0.05, h - c}, {-(y - 0.05), c}, {y - 0.05, c}});
        break;
      case 3:
        anade_barras(s, phi, {{0.0, h - c}, {0.0, c}});
        break;
      case 4:
        // The spacing is measured from the corner position towards the middle, not between the two
        // bars: with y = 0.157 and sep = 0.060 they stand at 0.097 either side.
        anade_barras(s, phi,
                     {{-(y - sep), h - c}, {y - sep, h - c}, {-(y - sep), c}, {y - sep, c}});
        break;
      case 6:
        // The same 0.05 m step, now along the depth on both side faces: h = 0.50 and c = 0.043
        // give z = 0.407 and 0.093.
        anade_barras(s, phi,
                     {{-y, h - c - 0.05}, {y, h - c - 0.05}, {-y, c + 0.05}, {y, c + 0.05}});
        break;
      case 7:
        anade_barras(s, phi, {{-y, h / 2.0}, {y, h / 2.0}});
        break;
      case 8:
        anade_barras(s, phi, {{-y, h - c - sep}, {y, h - c - sep}, {-y, c + sep}, {y, c + sep}});
        break;
      default:
        break;
    }
  }
}

void genera_secciones_lista(const std::string& archivo_lista, TSeccion& sec,
                            const std::string& sufijo_hormigon, const std::string& sufijo_acero,
                            const std::string& sufijo_nombre) {
  TArchivoTexto f;
  abre_lectura(f, archivo_lista);
  if (!f.abierto()) return;
  int n = 0;
  TCampos campos;
  separa_campos(archivo_lista, '_', n, campos);
  double b = 0.0;
  double h = 0.0;
  lee_real(campos[2], b, "Error al Determinar el ancho de la sección: " + campos[2]);
  // The third field still carries the extension, so it is cut at the first point: 50.txt gives 50.
  const std::string texto_h = campos[3].substr(0, campos[3].find('.'));
  lee_real(texto_h, h, "Error al determinar el canto de la sección: " + texto_h);

  std::string archivo;
  std::string carpeta;
  separa_ruta_archivo(archivo_lista, archivo, carpeta);
  sec.carpeta_seccion = carpeta + "Secciones\\";
  sec.materiales.carpeta = carpeta + "Materiales\\";

  const std::string archivo_areas =
      carpeta + formatea_fijo(b, 0) + "x" + formatea_fijo(h, 0) + ".CM2";
  {
    // The headings are written and the file closed before the loop, which reopens it to append one
    // line per section.
    TArchivoTexto lista;
    crea_archivo(lista, archivo_areas);
    if (!lista.abierto()) return;
    lista.escribe_linea("[Nombre|As cm2]");
    lista.escribe_linea(".");
    lista.cierra();
  }

  seccion& s = sec.datos;
  sec.PuntosComoConstruidos();
  s.tipo = "Rec2";
  s.partes[1] = parte{};
  s.partes[1].tipo = u'T';
  s.partes[1].ysup = 0.0;
  s.partes[1].num_trapecios = 1;
  // The list gives centimetres and the section works in metres. Equal top and bottom widths make
  // the single trapezium a rectangle.
  s.partes[1].b_sup[1] = b / 100.0;
  s.partes[1].b_inf[1] = b / 100.0;
  s.partes[1].canto[1] = h / 100.0;
  s.num_partes = 1;
  f.salta_linea();
  f.salta_linea();
  sec.GeneraPuntosParte(1);

  int num_linea = 2;
  while (!f.fin_archivo()) {
    const std::string linea = f.lee_linea();
    ++num_linea;
    // A line without exactly ten fields would leave the previous section's name and bars behind.
    int comas = 0;
    for (char ch : linea) comas += ch == ',';
    int num_campos = 0;
    // Only nine commas lead to a split. For other lines num_campos stays 0, so they take the
    // message branch below, blank lines included.
    if (comas == 9) separa_campos(linea, ',', num_campos, campos);
    if (num_campos != 10) {
      muestra_mensaje("La línea " + std::to_string(num_linea) + " de la lista " +
                      ruta_pantalla(archivo_lista) +
                      " no tiene diez campos y no se genera ninguna sección: " + linea);
      continue;
    }
    coloca_barras_linea_lista(linea, num_campos, campos, b / 100.0, h / 100.0, s);

    const std::string hormigon = "HA-40" + sufijo_hormigon;
    s.partes[1].ley = 1;
    s.partes[1].material = hormigon;
    s.partes[1].archivo_material = hormigon + ".MAT";
    sec.materiales.leyes[1].nombre = hormigon;
    sec.materiales.LeeMaterial(1);
    const std::string acero = "B-500-S" + sufijo_acero;
    // This runs before the fictitious part is appended, so only the bar parts receive the steel
    // law.
    for (int k = 2; k <= s.num_partes; ++k) {
      s.partes[k].ley = 2;
      s.partes[k].material = acero;
      s.partes[k].archivo_material = acero + ".MAT";
    }
    sec.materiales.leyes[2].nombre = acero;
    sec.materiales.LeeMaterial(2);
    // The suffix must follow the placing of the bars, which sets the name anew, and precede the
    // writing of the section and its area line.
    s.nombre += sufijo_nombre;

    const int nf = s.num_partes + 1;
    s.partes[nf] = parte{};
    parte& fic = s.partes[nf];
    fic.tipo = u'f';
    fic.material = "ficticio";
    fic.archivo_material = "ficticio.MAT";
    fic.ley = 3;
    fic.diametro = 0.001;  // the pivot fibre's nominal diameter
    fic.num_barras = 1;
    fic.num_puntos = 1;
    fic.y[1] = 0.0;
    // Three sevenths of the depth above the bottom face: h = 50 cm gives z = 0.214 m.
    fic.z[1] = 3.0 * (h / 100.0) / 7.0;
    s.num_partes = nf;
    sec.materiales.leyes[3].nombre = "ficticio";
    sec.materiales.LeeMaterial(3);

    sec.EscribeSeccionGolt(false, false);
    const double As = sec.CalculaAreaArmadura();
    TArchivoTexto lista;
    abre_anadir(lista, archivo_areas);
    if (lista.abierto()) {
      std::string nombre = s.nombre;
      // Short names are padded to 20 characters to align the areas. Longer ones are kept whole and
      // push their area to the right.
      if (nombre.size() < 20) nombre.append(20 - nombre.size(), ' ');
      lista.escribe_linea(nombre + " " + formatea_fijo(As, 3, 10));
      lista.cierra();
    }
    // Dropping back to the concrete alone discards this line's bars and fictitious part, so the
    // next line starts from part 1.
    s.num_partes = 1;
  }
  f.cierra();
}

void genera_series_lista(const std::string& archivo_lista, TSeccion& sec) {
  // The passes share one area file, named only by b and h, and each creates it anew, so their
  // order decides whose list remains: the last one's.
  genera_secciones_lista(archivo_lista, sec, "-SARGIN-ELS", "D", "-SELS");
  genera_secciones_lista(archivo_lista, sec, "", "", "-ELU");
  genera_secciones_lista(archivo_lista, sec, "-SISMO", "-SISMO", "-SISMO");
}

bool numero_seccion_serie(const std::string& nombre, int& numero) {
  int n = 0;
  TCampos campos;
  separa_campos(nombre, '-', n, campos);
  // The number is the fifth field but a sixth must follow it, as the variant suffix does in
  // generated names: A-B-C-D-7-ELU gives 7.
  if (n <= 5) {
    muestra_mensaje(
        "El número de seccion incial no está en la quinta posición. Nombre de la Seccion: " +
        nombre);
    return false;
  }
  lee_entero(campos[5], numero, "Error extrayendo el número de seccion inicial de :" + nombre);
  return true;
}

bool recorre_serie_secciones(const std::string& carpeta, const std::string& nombre,
                             const EvaluaSeccionSerie& evalua, PasoSerie& ultimo) {
  int i = 0;
  if (!numero_seccion_serie(nombre, i)) return false;
  int n = 0;
  TCampos campos;
  separa_campos(nombre, '-', n, campos);
  PasoSerie paso;
  paso.nombre = nombre;
  paso.numero = i;
  bool existe = true;
  // A fresh step does not count as resisting, so the starting section is evaluated at least once,
  // without a check that its file exists.
  while (!paso.resiste() && existe) {
    // The step carries the previous section's results, so the evaluator must overwrite all of its
    // result fields.
    evalua(paso);
    ++paso.evaluadas;
    // Copied before the name moves on, so the caller gets the section evaluated and not the next
    // candidate.
    ultimo = paso;
    ++i;
    // The number is written without leading zeros, and the series files must be named that way.
    // The other fields, with any extension in the last one, stay unchanged.
    campos[5] = std::to_string(i);
    std::string siguiente;
    for (int k = 1; k <= n; ++k) siguiente += (k > 1 ? "-" : "") + campos[k];
    if (existe_archivo(carpeta + siguiente)) {
      paso.nombre = siguiente;
      paso.numero = i;
    } else {
      existe = false;
    }
  }
  return true;
}

void evalua_seccion_pilar(const DatosEvaluacionPilar& datos, TSeccion& sec, PasoSerie& paso) {
  const ecuacion_constitutiva& ley = sec.materiales.leyes[sec.datos.partes[1].ley];
  // Compression points count from 0, and the last one gives the reference stress. A law without
  // points gives 0.
  const int ultimo = ley.num_puntos_compresion - 1;
  const double sigma_c = ultimo >= 0 ? ley.tensiones_compresion[ultimo] : 0.0;
  const double Nref = std::fabs(datos.Ac * sigma_c);
  const double Nd = datos.Nd;
  // First-order eccentricity as a magnitude: Nd = -1000 and Md = 100 give 0.10 m. The sign of Md
  // comes back in the total moment.
  const double ee = std::fabs(datos.Md / Nd);
  // Cleared first because the step still holds the previous section's values, and the early return
  // below must leave gamma 0 and convergido false.
  paso.etot = 0.0;
  paso.gamma = 0.0;
  paso.convergido = false;
  if (datos.metodo < 2) {
    DatosExcentricidad e;
    e.l0 = datos.l0;
    e.eps_y = datos.eps_y;
    e.nu = std::fabs(Nd / Nref);
    e.Ncp = std::fabs(Nd * datos.rho_cp);
    e.nu_cp = e.nu * datos.rho_cp;
    e.beta = datos.beta;
    e.d = datos.d;
    e.d_prima = datos.d_prima;
    e.ic = datos.ic;
    e.Ic = datos.Ic;
    e.phi = datos.phi;
    e.fck = sec.resistencia_parte1;
    // The formula methods take this fixed 10; datos.c serves the model column only.
    e.c = 10.0;
    double e2 = 0.0;
    paso.sin_excentricidad =
        excentricidad_total_columna(datos.metodo, e, ee, sec.nombre_archivo, paso.etot, e2);
  } else {
    // The model column on the 20-step branch in the sense of Md, out to its ultimate point. (The
    // walk once took entries 20 to 39 of a diagram in both senses: the positive branch whatever
    // the moment, without its ultimate point, and with a chord from the negative branch when the
    // first point already crossed.)
    const RamaMomentoCurvatura rama =
        rama_momento_curvatura(sec, 20, Nd, datos.Md < 0.0 ? -1 : 1);
    // The last argument turns a curvature into an eccentricity: l0 = 6 and c = 10 give 3.6 m2, so
    // a curvature of 0.01 per metre adds 0.036 m.
    paso.etot = excentricidad_columna_modelo(rama, Nd, ee, datos.l0 * datos.l0 / datos.c);
    // The marker value is compared exactly, before etot is used as a length. The empty result in
    // the other case clears a reason left by the previous section.
    paso.sin_excentricidad =
        paso.etot == kSinEquilibrioColumnaModelo
            ? sin_equilibrio_columna_modelo(sec.nombre_archivo, Nd, datos.Md, datos.l0)
            : SinExcentricidad{};
  }
  if (paso.sin_excentricidad.hay()) return;
  // The total moment bends the section as Md does (Nd etot would reverse it under compression).
  double Nu = 0.0, Mu = 0.0;
  // Only gamma and the convergence flag are kept; Nu and Mu are discarded.
  paso.gamma = sec.CalculaAgotamientoRadial(
      paso.convergido, Nu, Nd, momento_total(Nd, datos.Md, paso.etot), -99.0, Mu);
}

}  // namespace tools
