select 'café € 😀' as имя from t
select 'a
b' from u
