// Shows a page in the reader's language, with the others to choose from above it. Without this script every language
// is shown, one after the other.
(() => {
  const sections = [...document.querySelectorAll("section[lang]")];

  // The same choice as the game makes from the system's language.
  const sectionFor = (tag) => {
    const lower = tag.toLowerCase();
    if (lower.startsWith("zh")) {
      return /^zh-(tw|hk|mo|hant)/.test(lower) ? "ChineseTraditional" : "ChineseSimplified";
    }
    return sections.find((section) => section.lang === lower.slice(0, 2))?.id;
  };

  const nav = document.createElement("nav");
  for (const section of sections) {
    const link = document.createElement("a");
    link.href = `#${section.id}`;
    link.hreflang = section.lang;
    link.textContent = section.dataset.name;
    nav.append(link);
  }
  document.body.prepend(nav);

  const show = (id) => {
    for (const section of sections) section.hidden = section.id !== id;
    for (const link of nav.children) link.toggleAttribute("aria-current", link.hash === `#${id}`);
    document.documentElement.lang = document.getElementById(id).lang;
  };

  const chosen = () => {
    const asked = location.hash.slice(1);
    if (sections.some((section) => section.id === asked)) return asked;
    return navigator.languages.map(sectionFor).find(Boolean) ?? "English";
  };

  show(chosen());
  addEventListener("hashchange", () => show(chosen()));
})();
