// Reads a DXF file with the Python DXF reader (ezdxf), audits it and counts what the model
// space holds: the shared check of the drawing suite's tests.
//
//   const AuditoriaDxf a = audita_dxf("dibujo.dxf");
//   if (!a.disponible) GTEST_SKIP() << "python3-ezdxf no está instalado";
//   EXPECT_TRUE(a.limpio()) << a.informe;
//   EXPECT_EQ(a.entidades.at("LINE"), 4);
//   EXPECT_TRUE(a.capas_usadas.count("BASE"));
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

struct AuditoriaDxf {
  bool disponible = false;               // false when there is no Python with ezdxf
  bool leido = false;                    // the reader opened the file
  std::string version;                   // e.g. "AC1015"
  int total = 0;                         // entities in the model space
  std::map<std::string, int> entidades;  // model-space entities by DXF type
  std::set<std::string> capas;           // the layer table
  std::set<std::string> capas_usadas;    // layers of the model-space entities
  std::vector<std::string> errores;      // audit errors and fixes (see audita_dxf)
  bool finito = true;                    // every real of the model-space entities is finite
  std::string informe;                   // everything the script printed, for a failure

  bool limpio() const { return leido && errores.empty(); }
  int cuenta(const std::string& tipo) const {
    const auto it = entidades.find(tipo);
    return it == entidades.end() ? 0 : it->second;
  }
};

// A Python with the DXF reader, or "" when there is none. The system's Python with the reader
// installed as a system package is known by its folder; any other is asked, which costs a Python
// start in every test process.
inline std::string python_ezdxf_auditoria() {
  static const std::string python = [] {
    if (std::filesystem::exists("/usr/bin/python3") &&
        std::filesystem::exists("/usr/lib/python3/dist-packages/ezdxf/__init__.py"))
      return std::string("/usr/bin/python3");
    for (const std::string py : {"/usr/bin/python3", "python3"}) {
      const std::string orden = py + " -c \"import ezdxf\" >/dev/null 2>&1";
      if (std::system(orden.c_str()) == 0) return py;
    }
    return std::string();
  }();
  return python;
}

// Runs the Python script `guion` (ezdxf importable) with `argumentos` as sys.argv[1] …; the script
// and its output are written into `carpeta`. The script's standard output (UTF-8), or false when
// there is no Python with the reader or the script fails.
inline bool ejecuta_guion_ezdxf(const std::filesystem::path& carpeta, const std::string& guion,
                                const std::vector<std::string>& argumentos, std::string& salida) {
  const std::string python = python_ezdxf_auditoria();
  if (python.empty()) return false;
  const std::filesystem::path archivo = carpeta / "guion_ezdxf.py";
  const std::filesystem::path resultado = carpeta / "guion_ezdxf.txt";
  std::ofstream(archivo) << guion;
  std::string orden = "PYTHONIOENCODING=utf-8 " + python + " '" + archivo.string() + "'";
  for (const std::string& a : argumentos) orden += " '" + a + "'";
  orden += " > '" + resultado.string() + "' 2>/dev/null";
  if (std::system(orden.c_str()) != 0) return false;
  std::ifstream f(resultado);
  std::stringstream t;
  t << f.rdbuf();
  salida = t.str();
  return true;
}

// Audits `ruta`. Dimensions written without a block of their geometry are removed and reported
// by the audit; that report is not counted as an error unless `dimensiones_sin_bloque` is false.
inline AuditoriaDxf audita_dxf(const std::filesystem::path& ruta,
                               bool dimensiones_sin_bloque = true) {
  AuditoriaDxf a;
  const std::string python = python_ezdxf_auditoria();
  if (python.empty()) return a;
  a.disponible = true;
  const std::string guion =
      "import sys, ezdxf\n"
      "try:\n"
      "    d = ezdxf.readfile(sys.argv[1])\n"
      "except Exception as e:\n"
      "    print('fallo', type(e).__name__, e)\n"
      "    sys.exit(0)\n"
      "print('leido')\n"
      "print('version', d.dxfversion)\n"
      "msp = d.modelspace()\n"
      "import math\n"
      "def reales(v):\n"
      "    if isinstance(v, float): return [v]\n"
      "    if isinstance(v, (tuple, list)) or type(v).__name__ == 'Vec3':\n"
      "        return [x for x in v if isinstance(x, float)]\n"
      "    return []\n"
      "for e in msp:\n"
      "    print('entidad', e.dxftype(), e.dxf.get('layer', '0'), sep='\\t')\n"
      "    for k, v in e.dxf.all_existing_dxf_attribs().items():\n"
      "        if any(not math.isfinite(x) for x in reales(v)):\n"
      "            print('infinito', e.dxftype(), k, sep='\\t')\n"
      "for c in d.layers:\n"
      "    print('capa', c.dxf.name, sep='\\t')\n"
      "a = d.audit()\n"
      "ignora = sys.argv[2] == '1'\n"
      "for e in a.errors + a.fixes:\n"
      "    if ignora and 'without valid geometry block' in e.message: continue\n"
      "    print('error', e.message, sep='\\t')\n";
  const auto tmp = std::filesystem::temp_directory_path();
  const std::string base = "auditoria_dxf_" + std::to_string(::getpid()) + "_" +
                           std::to_string(reinterpret_cast<std::uintptr_t>(&a));
  const std::filesystem::path script = tmp / (base + ".py");
  const std::filesystem::path salida = tmp / (base + ".txt");
  std::ofstream(script) << guion;
  const std::string orden = python + " '" + script.string() + "' '" +
                            std::filesystem::absolute(ruta).string() + "' " +
                            (dimensiones_sin_bloque ? "1" : "0") + " > '" + salida.string() +
                            "' 2>&1";
  std::system(orden.c_str());
  std::ifstream f(salida);
  std::string linea;
  while (std::getline(f, linea)) {
    a.informe += linea + "\n";
    std::vector<std::string> c;
    std::stringstream ss(linea);
    for (std::string campo; std::getline(ss, campo, '\t');) c.push_back(campo);
    if (linea == "leido") {
      a.leido = true;
    } else if (linea.rfind("version ", 0) == 0) {
      a.version = linea.substr(8);
    } else if (c.size() >= 2 && c[0] == "entidad") {
      ++a.entidades[c[1]];
      ++a.total;
      a.capas_usadas.insert(c.size() >= 3 ? c[2] : "0");
    } else if (c.size() >= 2 && c[0] == "capa") {
      a.capas.insert(c[1]);
    } else if (c.size() >= 2 && c[0] == "infinito") {
      a.finito = false;
    } else if (c.size() >= 2 && c[0] == "error") {
      a.errores.push_back(c[1]);
    }
  }
  f.close();
  std::filesystem::remove(script);
  std::filesystem::remove(salida);
  return a;
}

// Draws the model space of `dxf` with ezdxf's drawing add-on (matplotlib, off screen) into the
// picture `png`. The number of pixels that differ from the background; -1 when the reader or the
// add-on is missing, -2 when the drawing failed (the script's output is in `informe`).
inline int pinta_dxf(const std::filesystem::path& dxf, const std::filesystem::path& png,
                     std::string* informe = nullptr) {
  const std::string python = python_ezdxf_auditoria();
  if (python.empty()) return -1;
  const std::string guion =
      "import sys\n"
      "try:\n"
      "    import matplotlib\n"
      "    matplotlib.use('Agg')\n"
      "    import matplotlib.pyplot as plt\n"
      "    import ezdxf\n"
      "    from ezdxf.addons.drawing import RenderContext, Frontend\n"
      "    from ezdxf.addons.drawing.matplotlib import MatplotlibBackend\n"
      "except Exception:\n"
      "    print('sin'); sys.exit(0)\n"
      "d = ezdxf.readfile(sys.argv[1])\n"
      "fig = plt.figure(figsize=(8, 8)); ax = fig.add_axes([0, 0, 1, 1])\n"
      "Frontend(RenderContext(d), MatplotlibBackend(ax)).draw_layout(d.modelspace())\n"
      "fig.canvas.draw()\n"
      "import numpy as np\n"
      "img = np.asarray(fig.canvas.buffer_rgba())[:, :, :3]\n"
      "fondo = img[0, 0]\n"
      "print('distintos', int((np.abs(img.astype(int) - fondo).sum(axis=2) > 30).sum()))\n"
      "fig.savefig(sys.argv[2])\n";
  const std::filesystem::path script = png.parent_path() / "pinta_dxf.py";
  const std::filesystem::path salida = png.parent_path() / "pinta_dxf.out";
  std::ofstream(script, std::ios::binary) << guion;
  const std::string orden = python + " '" + script.string() + "' '" + dxf.string() + "' '" +
                            png.string() + "' > '" + salida.string() + "' 2>&1";
  (void)std::system(orden.c_str());
  std::stringstream leido;
  leido << std::ifstream(salida, std::ios::binary).rdbuf();
  const std::string resultado = leido.str();
  if (informe != nullptr) *informe = resultado;
  if (resultado.rfind("sin", 0) == 0) return -1;
  const auto k = resultado.find("distintos ");
  if (k == std::string::npos) return -2;
  return std::stoi(resultado.substr(k + 10));
}
